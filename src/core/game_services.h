#pragma once

// What every component may use of the game and its host: the host's platform (the random source,
// the log, files, the local clock, the application, advertising and the element geometry), and
// the game's clock, routines, element tree and frame input. The scene owns it and hands out
// references.

#include "core/game_clock.h"
#include "core/platform.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"

namespace ss {

// Input of the current frame.
struct FrameInput {
  bool backKeyDown = false;
};

struct GameServices : Platform {
  GameClock& clock;
  RoutineScheduler& routines;
  ViewBindings& view;
  FrameInput& input;
};

}  // namespace ss
