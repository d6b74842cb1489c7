#pragma once

// A whole game on the headless platform, for benchmarks.

#include <filesystem>
#include <memory>

#include "core/random.h"
#include "hosts/headless/headless_platform.h"
#include "scene/game.h"

namespace ss::bench {

struct BenchGame {
  BenchGame()
      : dir(std::filesystem::temp_directory_path() / "scrapsmith-bench"),
        files((std::filesystem::create_directories(dir), dir)),
        localClock(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTimeKind::Local).value(), nullptr),
        platform{random, log, files, localClock, app, ads, geometry},
        game(std::make_unique<Game>(platform)) {
    localClock.Restart(&game->scene().clock);
    Frame();
  }
  ~BenchGame() {
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Frame() {
    game->Frame(static_cast<float>(static_cast<double>(frame++) / 60.0));
    ads.DeliverPending();
    game->TakeChangesJson();  // what a host does after every frame
  }
  Scene& scene() { return game->scene(); }

  std::filesystem::path dir;
  SeededRandom random{1};
  RecordingLog log;
  FolderFiles files;
  SimulatedLocalClock localClock;
  HeadlessApplication app{PlatformKind::Other};
  ScriptedAds ads;
  SceneGeometry geometry;
  Platform platform;
  std::unique_ptr<Game> game;
  int64_t frame = 0;
};

}  // namespace ss::bench
