#pragma once

// Money: the cash balance, the net worth, the sale value of every item kind, the sale panels,
// selling one or many and automatic selling. Its operations are defined beside it in src/market/.

#include <array>

#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/property.h"
#include "core/view_bindings.h"
#include "market/sale_panels.h"
#include "market/sale_rule.h"
#include "market/sell_bars.h"

namespace ss {

class Inventory;
class SoulCoinBalance;
class Statistics;

class Money {
 public:
  explicit Money(GameServices& services);

  // --- References (from the scene) ---
  Inventory* inventory = nullptr;
  Statistics* statistics = nullptr;  // counts the sales when set
  SellBars* sellBars = nullptr;      // the sell bars of the kinds that have one
  // The current seconds of a sell time (the sell-time upgrade lines); unset, every kind sells
  // each second.
  float (*sellSeconds)(SellTime) = nullptr;
  const SoulCoinBalance* soulCoins = nullptr;  // their bonus raises every value

  // --- State ---
  double balance = 0;
  double networth = 0;
  double sellMultipleItemAmount = 0;
  float nextBalanceUpdateTime = 0;
  // A cash change fell inside the refresh window; the frame tick shows it when the window ends.
  bool balanceTextPending = false;
  float nextNetworthUpdateTime = 0;

  // --- Properties ---
  SS_PROPERTY(Balance, balance)
  SS_PROPERTY(Networth, networth)
  SS_PROPERTY(SellMultipleItemAmount, sellMultipleItemAmount)

  // The sale value of one unit of the kind (its row's base value until SetValues).
  double& Value(ItemKind kind) { return values_[Index(kind)]; }
  double Value(ItemKind kind) const { return values_[Index(kind)]; }
  // Whether the kind is sold automatically.
  bool& AutoSelling(ItemKind kind) { return autoSelling_[Index(kind)]; }
  bool AutoSelling(ItemKind kind) const { return autoSelling_[Index(kind)]; }
  // Seconds between automatic sales of the kind (and the length of its sell bar).
  float SellInterval(ItemKind kind) const;

  // --- Elements (from the scene) ---
  Label* balanceText = nullptr;
  Label* netWorthText = nullptr;
  SalePanels salePanels;

  // --- Life cycle ---
  void Start();
  void Update();

  // --- Values, cash label, net worth ---
  // Without active soul coins SetValues keeps the values it last computed; a game that replaces
  // the running one starts from the base values, as a fresh start-up does.
  void ResetToBaseValues();
  void SetValues();
  void UpdateBalanceText();
  void SetNetWorth();
  // The net worth of the stock and cash as they are now (SetNetWorth stores and shows it).
  double CountNetWorth() const;
  // A new run (Prestige): cash and net worth 0, the cash label showing it now and the net worth
  // recomputed on the next frame, every automatic selling switched off (routine ended, sell bar
  // cleared).
  void ResetRun();

  // --- Sale panels (src/market/sale_panels.cpp; Panels shows and hides them) ---
  // Sets the kind's sell-many button up from its stock, then its value label from the amount
  // recorded (which is the previous one when the button was just hidden).
  void SetUpSellMany(ItemKind kind);
  // Offers the sell-many button (active, caption "Sell <amount>") and records the amount when it
  // is above 10,000; otherwise hides the button and keeps the recorded amount.
  void SetupMultipleSellButton(double itemAmount, Button* sellButton);

  // --- Selling (src/market/selling.cpp) ---
  // One unit at the current sale value; an empty stock sells nothing, switches automatic selling
  // of the kind off and clears its sell bar.
  void SellSingle(ItemKind kind);
  // The amount of the kind's last set-up, limited to the stock at the moment of the sale; nothing
  // is sold when the stock is 0 or less. Metals, coins and bars refresh the set-up first; every
  // kind refreshes it afterwards.
  void SellMultiple(ItemKind kind);
  // Shows a sale's outcome: stock texts, the statistics' count and the cash label.
  void PresentSale(const Sale& sale);

  // --- Automatic selling (src/market/auto_selling.cpp) ---
  // Switches the kind's automatic selling on (one unit at once, then one per interval, until the
  // stock runs out) or off. Kinds with a sell bar also run it, which colours `button`.
  void AutoSellButton(ItemKind kind, Button* button);
  // The routine behind every toggle: a single sale, then a wait of the kind's interval.
  Routine AutoSell(ItemKind kind);

  GameServices& services;

 private:
  std::array<double, kItemKindCount> values_{};
  std::array<bool, kItemKindCount> autoSelling_{};
  // The routine objects selling the kinds without a named routine (0 when none was started).
  std::array<RoutineId, kItemKindCount> autoSellRoutines_{};
};

}  // namespace ss
