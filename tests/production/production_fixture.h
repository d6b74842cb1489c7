#pragma once

// A started game for the production tests: the real scene, its command table, the class-wide
// intervals back at 3.5 seconds before and after, and no floating texts left from the start-up.

#include <gtest/gtest.h>

#include <string>

#include "production/bar_rows.h"
#include "production/progress_bars.h"
#include "production/recipes.h"
#include "production/workarea.h"
#include "scene/commands.h"
#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss::testing {

struct Production {
  Production() {
    Upgrades::ResetCurrentTimes();
    t.RunSeconds(0.5);
    commands = BuildCommandTable(t.scene());
    t.FloatingTexts();
  }
  ~Production() { Upgrades::ResetCurrentTimes(); }

  void Run(const std::string& name, Element* argument = nullptr) {
    auto it = commands.find(name);
    ASSERT_NE(it, commands.end()) << "no command " << name;
    it->second(argument);
  }

  Workarea& work() { return t.scene().workarea; }
  ProgressBars& bars() { return t.scene().progressBars; }
  Inventory& inv() { return t.inventory(); }
  BonusScrap& bonusScrap() { return t.scene().bonusScrap; }
  Money& money() { return t.money(); }
  Upgrades& upgrades() { return t.scene().upgrades; }
  RoutineScheduler& routines() { return t.scene().routines; }
  // The game clock, as the routines read it.
  float Now() { return t.scene().clock.Now(); }
  BarImages& row(BarRow r) { return bars().Row(r); }

  TestScene t;
  CommandTable commands;
};

inline bool IsActiveColor(const Element& button) {
  return button.GetColor() == kActiveColor;
}

}  // namespace ss::testing
