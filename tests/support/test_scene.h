#pragma once

// A whole game on scripted platform parts, for tests: the real scene, a fixed seed, a temporary
// data folder, a simulated local clock and frames at 60 per second.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "hosts/headless/headless_platform.h"
#include "scene/game.h"

namespace ss::testing {

class TestScene {
 public:
  explicit TestScene(uint64_t seed = 1, std::filesystem::path dataDir = {},
                     PlatformKind kind = PlatformKind::Other);
  ~TestScene();

  Game& game() { return *game_; }
  Scene& scene() { return game_->scene(); }
  Inventory& inventory() { return scene().inventory; }
  Money& money() { return scene().money; }
  Element& element(std::string_view name);

  // Runs frame k at k/60 seconds; the first call runs frame 0 at time 0.
  void RunFrames(int count);
  // Runs frames until at least `seconds` more of game time have passed.
  void RunSeconds(double seconds);
  float Now() const { return static_cast<float>(frame_ - 1) / 60.0f; }
  // Taps a button (it must be reachable) and runs the frame that delivers it.
  void Tap(std::string_view name);
  // Closes the game and starts a new one on the same data folder.
  void Restart();

  // Floating texts made since the last call, in order, as "text@anchor".
  std::vector<std::string> FloatingTexts();
  std::vector<FloatRecord> floating;

  SeededRandom random;
  RecordingLog log;
  std::unique_ptr<FolderFiles> files;
  std::unique_ptr<SimulatedLocalClock> localClock;
  HeadlessApplication app;
  ScriptedAds ads;
  SceneGeometry geometry;

 private:
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
  int64_t frame_ = 0;
};

}  // namespace ss::testing
