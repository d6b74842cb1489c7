#pragma once

// A started game for the prestige tests: the real scene and its command table, the class-wide
// current times back at 3.5 seconds before and after, and no floating texts left from the start.

#include <gtest/gtest.h>

#include <string>

#include "scene/commands.h"
#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss::testing {

struct Prestige {
  Prestige() {
    Upgrades::ResetCurrentTimes();
    t.RunFrames(1);
    commands = BuildCommandTable(t.scene());
    t.FloatingTexts();
  }
  ~Prestige() { Upgrades::ResetCurrentTimes(); }

  // Closes the game and starts a new one on the same data folder, with its own command table.
  void Restart() {
    t.Restart();
    t.RunFrames(1);
    commands = BuildCommandTable(t.scene());
  }
  void Run(const std::string& name, Element* argument = nullptr) {
    auto it = commands.find(name);
    ASSERT_NE(it, commands.end()) << "no command " << name;
    it->second(argument);
  }
  // Ends the running Scrap Run on the next frame, as the countdown running out would.
  void EndScrapRun() {
    t.scene().scrapRun.cooldown = t.scene().clock.Now();
    t.RunFrames(1);
  }
  void SetBars(double copper, double silver, double gold) {
    inv().CopperBars(copper);
    inv().SilverBars(silver);
    inv().GoldBars(gold);
  }
  std::string Text(std::string_view name) { return t.element(name).Text(); }
  bool Active(std::string_view name) { return t.element(name).ActiveSelf(); }

  Inventory& inv() { return t.inventory(); }
  SoulCoins& soulCoins() { return t.scene().soulCoins; }
  ::ss::Prestige& prestige() { return t.scene().prestige; }
  ClubRanks& clubRanks() { return t.scene().clubRanks; }
  BonusScrap& bonusScrap() { return t.scene().bonusScrap; }
  OfflineAllowance& offlineAllowance() { return t.scene().offlineAllowance; }
  Money& money() { return t.money(); }
  Upgrades& upgrades() { return t.scene().upgrades; }

  TestScene t;
  CommandTable commands;
};

}  // namespace ss::testing
