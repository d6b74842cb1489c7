#pragma once
// A stand-in scene header for the layer check's own test.
