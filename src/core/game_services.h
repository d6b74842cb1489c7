#pragma once

// What every component may use of the game and its host: the clock, the routines, the element
// tree, the random source and the platform interfaces. The scene owns it and hands out references.

#include "core/game_clock.h"
#include "core/platform.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"

namespace ss {

// Input of the current frame.
struct FrameInput {
  bool backKeyDown = false;
};

struct GameServices {
  GameClock& clock;
  RoutineScheduler& routines;
  ViewBindings& view;
  FrameInput& input;
  RandomSource& random;
  DevLog& log;
  DataFiles& files;
  LocalClock& localClock;
  Application& app;
  AdService& ads;
};

}  // namespace ss
