#pragma once

// Inventory: the item stock, the Scrap Run, the panels and the tutorial. This is only the
// skeleton: each subsystem declares its members in its own fragment (`<folder>/inventory_*.h`,
// included inside the class below) and defines their operations beside it.

#include <array>
#include <string>
#include <string_view>

#include "core/decimal.h"
#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/property.h"
#include "core/view_bindings.h"
#include "state/amount_display.h"
#include "state/shown_amounts.h"

namespace ss {

class Money;
class Upgrades;
class ScrollingScore;
class Workarea;
class ProgressBars;
class Statistics;
class SoulCoinBalance;

class Inventory {
 public:
  explicit Inventory(GameServices& services);

  // --- References (from the scene) ---
  Money* money = nullptr;
  Upgrades* upgrades = nullptr;
  ScrollingScore* scrollingScore = nullptr;
  // The test fill sets the active soul coins too.
  SoulCoinBalance* soulCoins = nullptr;

  // --- Life cycle (inventory.cpp) ---
  void Awake();  // creation hook: target frame rate

  // --- The tutorial's progress, saved with the game (src/views/tutorial.h runs it) ---
  bool tutorialCompleted = false;
  SS_PROPERTY(TutorialCompleted, tutorialCompleted)

  // --- Members of each subsystem, declared in its own folder ---
#include "market/inventory_market.h"
#include "production/inventory_production.h"
#include "state/inventory_stock.h"
#include "upgrades/inventory_upgrades.h"

  GameServices& services;

 private:
  // Stock label and suffix label of one kind, unless the slot shows this amount already
  // (stock_labels.cpp).
  void ShowAmount(std::size_t slot, double amount, Label* text, Label* ending);
  // Stock against need, unless the slot shows this amount and need already.
  void ShowNeed(std::size_t slot, Label* label, double amount, int need);
  void ShowSellAmount(std::size_t slot, Label* label, double amount);

  ShownAmounts shownAmounts_;
  // Where the label-writing operations compose a text; it keeps its capacity between calls.
  std::string composed_;
};

}  // namespace ss
