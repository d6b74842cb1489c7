// Automatic selling: a toggle and a timed routine per kind, all twelve over one procedure. The
// scrap items' routines run as objects, the others under their names; metals, coins and bars
// also drive their sell bar.

#include <array>

#include "market/item_family.h"
#include "market/money.h"
#include "production/progress_bars.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

struct AutoSellData {
  const char* routineName;  // empty for the scrap items, whose routines are objects
};

const std::array<AutoSellData, kItemKindCount> kAutoSell{{
    {""},
    {""},
    {""},
    {"AutoSellMillberry"},
    {"AutoSellNuggets"},
    {"AutoSellPowder"},
    {"AutoSellCopperCoins"},
    {"AutoSellSilverCoins"},
    {"AutoSellGoldCoins"},
    {"AutoSellCopperBars"},
    {"AutoSellSilverBars"},
    {"AutoSellGoldBars"},
}};

}  // namespace

void Money::AutoSellButton(ItemKind kind, Button* button) {
  bool& flag = this->*FamilyOf(kind).autoSellBool;
  const AutoSellData& d = kAutoSell[Index(kind)];

  if (IsScrapItem(kind)) {
    RoutineId& routine = autoSellScrapRoutines[Index(kind)];
    if (flag) {
      // The routine sees the switch off at its next pass, up to a second later.
      flag = false;
      return;
    }
    flag = true;
    // Switched off and on within one interval, the earlier routine still waits; finding the
    // switch on again it would sell beside the new one at twice the rate. At most one sells.
    if (routine != 0) {
      services.routines.Stop(routine);
    }
    routine = services.routines.Start(this, AutoSell(kind));
    return;
  }

  const BarRow row = *SellBarRowOf(kind);
  if (flag) {
    flag = false;
    services.routines.Stop(this, d.routineName);
    if (progressBars != nullptr) {
      progressBars->ClearSellBar(row);
    }
    return;
  }
  flag = true;
  // After the stock ran out a routine waits once more before it ends; it must not come back.
  services.routines.Stop(this, d.routineName);
  services.routines.Start(this, d.routineName, AutoSell(kind));
  if (progressBars != nullptr) {
    progressBars->StartSellBar(this, row, button);
  }
}

Routine Money::AutoSell(ItemKind kind) {
  const ItemFamily& f = FamilyOf(kind);
  const bool& flag = this->*f.autoSellBool;
  while (flag) {
    // An empty stock switches the kind off here (and clears its sell bar).
    SellSingle(kind);
    // Read at every wait, so a sell-time upgrade takes effect from the next interval.
    co_await WaitForSeconds{f.sellInterval()};
  }
}

void Money::ResetRun() {
  balance = 0;
  networth = 0;
  // The player sees the emptied cash at once, not at the next sale or Scrap Run.
  nextBalanceUpdateTime = 0;
  UpdateBalanceText();
  nextNetworthUpdateTime = 0;

  for (const ItemFamily& f : ItemFamilies()) {
    this->*f.autoSellBool = false;
    const AutoSellData& d = kAutoSell[Index(f.kind)];
    if (IsScrapItem(f.kind)) {
      RoutineId& routine = autoSellScrapRoutines[Index(f.kind)];
      if (routine != 0) {
        services.routines.Stop(routine);
        routine = 0;
      }
      continue;
    }
    services.routines.Stop(this, d.routineName);
    if (progressBars != nullptr) {
      progressBars->ClearSellBar(f.kind);
    }
  }
}

void Money::AutoSellWiresButton() {
  AutoSellButton(ItemKind::ElectricalWires, nullptr);
}
void Money::AutoSellSwitchesButton() {
  AutoSellButton(ItemKind::Switches, nullptr);
}
void Money::AutoSellChipsButton() {
  AutoSellButton(ItemKind::ComputerChips, nullptr);
}

#define SS_AUTO_SELL_TOGGLE(Stem, Kind)           \
  void Money::AutoSell##Stem##Button(Button* b) { \
    AutoSellButton(ItemKind::Kind, b);            \
  }
SS_AUTO_SELL_TOGGLE(Millberry, MillberryCopper)
SS_AUTO_SELL_TOGGLE(Nuggets, SilverNuggets)
SS_AUTO_SELL_TOGGLE(Powder, GoldPowder)
SS_AUTO_SELL_TOGGLE(CopperCoins, CopperCoins)
SS_AUTO_SELL_TOGGLE(SilverCoins, SilverCoins)
SS_AUTO_SELL_TOGGLE(GoldCoins, GoldCoins)
SS_AUTO_SELL_TOGGLE(CopperBars, CopperBars)
SS_AUTO_SELL_TOGGLE(SilverBars, SilverBars)
SS_AUTO_SELL_TOGGLE(GoldBars, GoldBars)
#undef SS_AUTO_SELL_TOGGLE

}  // namespace ss
