#pragma once
// Upward: market sits below production, so it may not see it.
#include "production/workarea.h"
