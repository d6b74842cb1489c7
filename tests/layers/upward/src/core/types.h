#pragma once
// A stand-in core header for the layer check's own test.
