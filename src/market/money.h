#pragma once

// Money: the cash balance, the net worth, the sale value of every item kind, selling one or many
// and automatic selling. Its operations are defined beside it in src/market/.

#include <array>

#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/property.h"
#include "core/view_bindings.h"

namespace ss {

class Inventory;
class SoulCoinBalance;
class Upgrades;
class ProgressBars;
class Statistics;

class Money {
 public:
  explicit Money(GameServices& services);

  // --- References (from the scene) ---
  Inventory* inventory = nullptr;
  Upgrades* upgrades = nullptr;
  Statistics* statistics = nullptr;  // counts the sales, when there are statistics
  ProgressBars* progressBars = nullptr;
  const SoulCoinBalance* soulCoins = nullptr;  // their bonus raises every value

  // --- State ---
  double balance = 0;
  double networth = 0;
  // The sale values start at the base values of the item families (market/item_family.cpp).
  double wiresValue = 0;
  double switchesValue = 0;
  double chipsValue = 0;
  double millberryValue = 0;
  double nuggetsValue = 0;
  double powderValue = 0;
  double copperCoinsValue = 0;
  double silverCoinsValue = 0;
  double goldCoinsValue = 0;
  double copperBarsValue = 0;
  double silverBarsValue = 0;
  double goldBarsValue = 0;
  double sellMultipleItemAmount = 0;
  bool autoSellWiresBool = false;
  bool autoSellSwitchesBool = false;
  bool autoSellChipsBool = false;
  bool autoSellMillberryBool = false;
  bool autoSellNuggetsBool = false;
  bool autoSellPowderBool = false;
  bool autoSellCopperCoinsBool = false;
  bool autoSellSilverCoinsBool = false;
  bool autoSellGoldCoinsBool = false;
  bool autoSellCopperBarsBool = false;
  bool autoSellSilverBarsBool = false;
  bool autoSellGoldBarsBool = false;
  float nextBalanceUpdateTime = 0;
  // A cash change fell inside the refresh window; the frame tick shows it when the window ends.
  bool balanceTextPending = false;
  float nextNetworthUpdateTime = 0;

  // --- Properties ---
  SS_PROPERTY(Balance, balance)
  SS_PROPERTY(Networth, networth)
  SS_PROPERTY(WiresValue, wiresValue)
  SS_PROPERTY(SwitchesValue, switchesValue)
  SS_PROPERTY(ChipsValue, chipsValue)
  SS_PROPERTY(MillberryValue, millberryValue)
  SS_PROPERTY(NuggetsValue, nuggetsValue)
  SS_PROPERTY(PowderValue, powderValue)
  SS_PROPERTY(CopperCoinsValue, copperCoinsValue)
  SS_PROPERTY(SilverCoinsValue, silverCoinsValue)
  SS_PROPERTY(GoldCoinsValue, goldCoinsValue)
  SS_PROPERTY(CopperBarsValue, copperBarsValue)
  SS_PROPERTY(SilverBarsValue, silverBarsValue)
  SS_PROPERTY(GoldBarsValue, goldBarsValue)
  SS_PROPERTY(SellMultipleItemAmount, sellMultipleItemAmount)

  // The sale value of one kind, for code that walks the twelve items.
  double& Value(ItemKind kind);
  double Value(ItemKind kind) const;

  // --- Elements (from the scene) ---
  Label* balanceText = nullptr;
  Label* netWorthText = nullptr;
  Label* wiresValueText = nullptr;
  Label* switchesValueText = nullptr;
  Label* chipsValueText = nullptr;
  Label* millberryValueText = nullptr;
  Label* nuggetsValueText = nullptr;
  Label* powderValueText = nullptr;
  Label* copperCoinsValueText = nullptr;
  Label* silverCoinsValueText = nullptr;
  Label* goldCoinsValueText = nullptr;
  Label* copperBarsValueText = nullptr;
  Label* silverBarsValueText = nullptr;
  Label* goldBarsValueText = nullptr;
  Label* multiWiresValueText = nullptr;
  Label* multiSwitchesValueText = nullptr;
  Label* multiChipsValueText = nullptr;
  Label* multiMillberryValueText = nullptr;
  Label* multiNuggetsValueText = nullptr;
  Label* multiPowderValueText = nullptr;
  Label* multiCopperCoinsValueText = nullptr;
  Label* multiSilverCoinsValueText = nullptr;
  Label* multiGoldCoinsValueText = nullptr;
  Label* multiCopperBarsValueText = nullptr;
  Label* multiSilverBarsValueText = nullptr;
  Label* multiGoldBarsValueText = nullptr;

  // --- Life cycle ---
  void Start();
  void Update();

  // --- Values, cash label, net worth ---
  void SetValues();
  void UpdateBalanceText();
  void SetNetWorth();
  // The net worth of the stock and cash as they are now (SetNetWorth stores and shows it).
  double CountNetWorth() const;
  // A new run (Prestige): cash and net worth 0, the cash label showing it now and the net worth
  // recomputed on the next frame, every automatic selling switched off (routine ended, sell bar
  // cleared).
  void ResetRun();

  // --- Selling (src/market/selling.cpp) ---
  // One unit at the current sale value; an empty stock sells nothing, switches automatic selling
  // of the kind off and clears its sell bar.
  void SellSingle(ItemKind kind);
  // The amount of the kind's last set-up, limited to the stock at the moment of the sale; nothing
  // is sold when the stock is 0 or less. Metals, coins and bars refresh the set-up first; every
  // kind refreshes it afterwards.
  void SellMultiple(ItemKind kind);
  // Offers the sell-many button (active, caption "Sell <amount>") and records the amount when it
  // is above 10,000; otherwise hides the button and keeps the recorded amount.
  void SetupMultipleSellButton(double itemAmount, Button* sellButton);

  void SellElectricalWires();
  void SellSwitches();
  void SellComputerChips();
  void SellMillberryCopper();
  void SellSilverNuggets();
  void SellGoldPowder();
  void SellCopperCoins();
  void SellSilverCoins();
  void SellGoldCoins();
  void SellCopperBars();
  void SellSilverBars();
  void SellGoldBars();

  void SellMultipleWires();
  void SellMultipleSwitches();
  void SellMultipleChips();
  void SellMultipleMillberry();
  void SellMultipleNuggets();
  void SellMultiplePowder();
  void SellMultipleCopperCoins();
  void SellMultipleSilverCoins();
  void SellMultipleGoldCoins();
  void SellMultipleCopperBars();
  void SellMultipleSilverBars();
  void SellMultipleGoldBars();

  // --- Automatic selling (src/market/auto_selling.cpp) ---
  // Switches the kind's automatic selling on (one unit at once, then one per interval, until the
  // stock runs out) or off. Metals, coins and bars also run their sell bar, which colours `button`.
  void AutoSellButton(ItemKind kind, Button* button);
  void AutoSellWiresButton();
  void AutoSellSwitchesButton();
  void AutoSellChipsButton();
  void AutoSellMillberryButton(Button* button);
  void AutoSellNuggetsButton(Button* button);
  void AutoSellPowderButton(Button* button);
  void AutoSellCopperCoinsButton(Button* button);
  void AutoSellSilverCoinsButton(Button* button);
  void AutoSellGoldCoinsButton(Button* button);
  void AutoSellCopperBarsButton(Button* button);
  void AutoSellSilverBarsButton(Button* button);
  void AutoSellGoldBarsButton(Button* button);
  // The routine behind every toggle: a single sale, then a wait of the kind's interval.
  Routine AutoSell(ItemKind kind);
  // The routine objects selling the three scrap items (0 when none was started).
  std::array<RoutineId, 3> autoSellScrapRoutines{};

  GameServices& services;
};

}  // namespace ss
