#pragma once
// Upward: the state layer may not see the scene.
#include "core/types.h"
#include "scene/scene.h"
