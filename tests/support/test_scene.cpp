#include "support/test_scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

namespace ss::testing {

namespace {

std::filesystem::path MakeTempFolder() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("scrapsmith-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A folder a killed run left behind under a process id used again would hand this game its
  // saves; a new game always starts on an empty folder.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

TestScene::TestScene(uint64_t seed, std::filesystem::path dataDir, PlatformKind kind)
    : random(seed), app(kind) {
  if (dataDir.empty()) {
    dataDir_ = MakeTempFolder();
    ownsDataDir_ = true;
  } else {
    dataDir_ = std::move(dataDir);
  }
  files = std::make_unique<FolderFiles>(dataDir_);
  localClock = std::make_unique<SimulatedLocalClock>(
      DateTime::FromCivil(2026, 12, 22, 12, 0, 0, DateTimeKind::Local).value(), nullptr);
  platform_ =
      std::make_unique<Platform>(Platform{random, log, *files, *localClock, app, ads, geometry});
  game_ = std::make_unique<Game>(*platform_);
  scene().scrollingScore.spawnLog = &floating;
  localClock->Restart(&scene().clock);
}

TestScene::~TestScene() {
  game_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

Element& TestScene::element(std::string_view name) {
  Element* e = scene().view.Find(name);
  EXPECT_NE(e, nullptr) << "no element " << name;
  return *e;
}

void TestScene::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    game_->Frame(static_cast<float>(static_cast<double>(frame_) / 60.0));
    ads.DeliverPending();
    ++frame_;
  }
}

void TestScene::RunSeconds(double seconds) {
  const double start = static_cast<double>(frame_) / 60.0;
  while (static_cast<double>(frame_) / 60.0 < start + seconds) {
    RunFrames(1);
  }
}

void TestScene::Tap(std::string_view name) {
  ASSERT_TRUE(game_->Press(name)) << game_->WhyUnreachable(name);
  RunFrames(1);
}

void TestScene::Restart() {
  game_->Close();
  // The wall clock keeps its time while no game runs; the new game's load already reads it.
  localClock->Restart(nullptr);
  game_.reset();
  frame_ = 0;
  game_ = std::make_unique<Game>(*platform_);
  scene().scrollingScore.spawnLog = &floating;
  localClock->Restart(&scene().clock);
}

std::vector<std::string> TestScene::FloatingTexts() {
  std::vector<std::string> out;
  for (const FloatRecord& r : floating) {
    out.push_back(r.text + "@" + r.anchor);
  }
  floating.clear();
  return out;
}

}  // namespace ss::testing
