#pragma once

// The game's services without a scene, for testing a rule on its own: a clock set by hand and a
// random source of the test's choosing (by default one that always draws the top of its range).

#include "core/game_services.h"
#include "hosts/headless/headless_platform.h"

namespace ss::testing {

class TopRandom final : public RandomSource {
 public:
  int Range(int /*minInclusive*/, int maxInclusive) override { return maxInclusive; }
  float Range(float /*minInclusive*/, float maxInclusive) override { return maxInclusive; }
};

template <class Random>
struct ServicesWith {
  GameClock clock;
  RoutineScheduler routines{clock};
  ViewBindings view;
  FrameInput input;
  Random random;
  RecordingLog log;
  FolderFiles files{"/nonexistent-scrapsmith-folder"};
  SimulatedLocalClock localClock{DateTime{}, &clock};
  HeadlessApplication app{PlatformKind::Other};
  ScriptedAds ads;
  SceneGeometry geometry;
  GameServices services{
      {random, log, files, localClock, app, ads, geometry}, clock, routines, view, input};
};

using BareServices = ServicesWith<TopRandom>;

}  // namespace ss::testing
