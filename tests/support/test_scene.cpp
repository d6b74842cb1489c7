/*
 * Builds a headless game from a seed, a data folder and a platform, then drives it frame by frame;
 * lookups, taps and collected floating texts all act on that one running game.
 */
#include "support/test_scene.h"

#include <gtest/gtest.h>

#include <utility>

namespace ss::testing {

namespace {

HeadlessOptions Options(uint64_t seed, std::filesystem::path dataDir, PlatformKind kind) {
  HeadlessOptions options;
  options.seed = seed;
  options.dataDir = std::move(dataDir);
  options.platform = kind;
  return options;
}

}  // namespace

TestScene::TestScene(uint64_t seed, std::filesystem::path dataDir, PlatformKind kind)
    : HeadlessGame(Options(seed, std::move(dataDir), kind)) {}

Element& TestScene::element(std::string_view name) {
  Element* e = scene().view.Find(name);
  EXPECT_NE(e, nullptr) << "no element " << name;
  return *e;
}

void TestScene::RunSeconds(double seconds) {
  const double start = static_cast<double>(FramesRun()) / 60.0;
  // Only whole frames run: 0.02 s from frame 0 takes two, since 1/60 is still short, and zero or
  // less takes none.
  while (static_cast<double>(FramesRun()) / 60.0 < start + seconds) {
    RunFrames(1);
  }
}

void TestScene::Tap(std::string_view name) {
  // A refused press leaves Tap before its frame runs, but the calling test goes on.
  ASSERT_TRUE(game().Press(name)) << game().WhyUnreachable(name);
  RunFrames(1);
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
