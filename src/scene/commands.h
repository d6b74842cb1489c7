#pragma once

// The scene's command table, for scripts and tests that run a command by name.

#include "scene/command_table.h"
#include "scene/scene.h"

namespace ss {

// A copy of every command the scene's parts registered.
inline CommandTable BuildCommandTable(Scene& scene) {
  return scene.commands;
}

}  // namespace ss
