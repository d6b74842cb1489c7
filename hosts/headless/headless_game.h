#pragma once

// A whole game on the headless platform: the real scene on a seeded random source, a folder of
// save files, a simulated local clock, scripted ads and frames at 60 per second. scrapsmith-sim,
// the tests and the benchmarks all run this one harness.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/date_time.h"
#include "core/random.h"
#include "hosts/headless/headless_platform.h"
#include "scene/game.h"

namespace ss {

struct HeadlessOptions {
  uint64_t seed = 1;
  // The folder of the save files; empty: a fresh temporary folder, removed with the harness.
  std::filesystem::path dataDir;
  // The local wall clock at frame 0.
  DateTime localTime = DateTime::FromCivil(2026, 12, 22, 12, 0, 0, DateTimeKind::Local).value();
  PlatformKind platform = PlatformKind::Other;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessOptions& options = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  Game& game() { return *game_; }
  const Game& game() const { return *game_; }

  // Runs `count` frames, frame k at k/60 seconds (the first runs frame 0 at time 0), each
  // followed by the scripted advertising service's due notifications.
  void RunFrames(int64_t count);
  // Frames run since the game started.
  int64_t FramesRun() const { return frame_; }
  // Leaves `count` frame steps out: the next frame comes that much later in game time.
  void SkipFrames(int64_t count) { frame_ += count; }
  // Closes the game and starts a new one on the same data folder; the wall clock runs on.
  void Restart();

  const std::filesystem::path& dataDir() const { return dataDir_; }

  SeededRandom random;
  RecordingLog log;
  std::unique_ptr<FolderFiles> files;
  std::unique_ptr<SimulatedLocalClock> localClock;
  HeadlessApplication app;
  ScriptedAds ads;
  SceneGeometry geometry;
  // Every floating text the game spawned since the caller last cleared the list, in order.
  std::vector<FloatRecord> floating;

 private:
  void NewGame();

  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
  int64_t frame_ = 0;
};

}  // namespace ss
