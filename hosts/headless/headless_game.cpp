#include "hosts/headless/headless_game.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace ss {

namespace {

std::filesystem::path MakeTempFolder() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("scrapsmith-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A folder a killed run left behind under a process id used again would hand this game its
  // saves; a new game always starts on an empty folder.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : random(options.seed), app(options.platform) {
  if (options.dataDir.empty()) {
    dataDir_ = MakeTempFolder();
    ownsDataDir_ = true;
  } else {
    dataDir_ = options.dataDir;
  }
  files = std::make_unique<FolderFiles>(dataDir_);
  localClock = std::make_unique<SimulatedLocalClock>(options.localTime, nullptr);
  platform_ =
      std::make_unique<Platform>(Platform{random, log, *files, *localClock, app, ads, geometry});
  NewGame();
}

HeadlessGame::~HeadlessGame() {
  game_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void HeadlessGame::NewGame() {
  frame_ = 0;
  game_ = std::make_unique<Game>(*platform_);
  game_->RecordFloatingTexts(&floating);
  localClock->Restart(&game_->clock());
}

void HeadlessGame::RunFrames(int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    // Frame k at k/60 seconds, computed from the frame number so no error accumulates.
    game_->Frame(static_cast<float>(static_cast<double>(frame_) / 60.0));
    ads.DeliverPending();
    ++frame_;
  }
}

void HeadlessGame::Restart() {
  game_->Close();
  // The wall clock keeps its time while no game runs; the new game's load already reads it.
  localClock->Restart(nullptr);
  game_.reset();
  NewGame();
}

}  // namespace ss
