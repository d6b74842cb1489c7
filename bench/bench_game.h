#pragma once

// A whole game on the headless harness, for benchmarks: each frame is followed by what a host
// does after every frame, reading the element changes.

#include "hosts/headless/headless_game.h"

namespace ss::bench {

struct BenchGame {
  BenchGame() {
    // No benchmark reads the floating texts; a list of every one would grow without end.
    headless.game().RecordFloatingTexts(nullptr);
    Frame();
  }
  void Frame() {
    headless.RunFrames(1);
    headless.game().TakeChangesJson();
  }
  Scene& scene() { return headless.game().scene(); }

  static HeadlessOptions Options() {
    HeadlessOptions options;
    options.localTime = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTimeKind::Local).value();
    return options;
  }
  HeadlessGame headless{Options()};
};

}  // namespace ss::bench
