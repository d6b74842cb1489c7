#pragma once

// A whole game on scripted platform parts, for tests: the headless harness (the real scene, a
// fixed seed, a temporary data folder, a simulated local clock, frames at 60 per second) with the
// shortcuts tests use.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/headless_game.h"

namespace ss::testing {

class TestScene : public HeadlessGame {
 public:
  explicit TestScene(uint64_t seed = 1, std::filesystem::path dataDir = {},
                     PlatformKind kind = PlatformKind::Other);

  Scene& scene() { return game().scene(); }
  Inventory& inventory() { return scene().inventory; }
  Money& money() { return scene().money; }
  // The parts of the game's Inventory that are components of their own.
  SoulCoins& soulCoins() { return scene().soulCoins; }
  Prestige& prestige() { return scene().prestige; }
  ClubRanks& clubRanks() { return scene().clubRanks; }
  Milestones& milestones() { return scene().milestones; }
  BonusScrap& bonusScrap() { return scene().bonusScrap; }
  OfflineAllowance& offlineAllowance() { return scene().offlineAllowance; }
  Element& element(std::string_view name);

  // Runs frames until at least `seconds` more of game time have passed.
  void RunSeconds(double seconds);
  float Now() const { return static_cast<float>(FramesRun() - 1) / 60.0f; }
  // Taps a button (it must be reachable) and runs the frame that delivers it.
  void Tap(std::string_view name);

  // Floating texts made since the last call, in order, as "text@anchor".
  std::vector<std::string> FloatingTexts();
};

}  // namespace ss::testing
