#pragma once

// Inventory: the stock of the item kinds, its labels and the amount display every subsystem
// writes its labels with.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/decimal.h"
#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/property.h"
#include "core/view_bindings.h"
#include "state/amount_display.h"
#include "state/item_stock.h"
#include "state/shown_amounts.h"

namespace ss {

class ScrollingScore;
class SoulCoinBalance;

class Inventory {
 public:
  explicit Inventory(GameServices& services);

  // --- References (from the scene) ---
  ScrollingScore* scrollingScore = nullptr;
  // The test fill sets the active soul coins too.
  SoulCoinBalance* soulCoins = nullptr;

  // --- Life cycle (inventory.cpp) ---
  void Awake();  // creation hook: target frame rate

  // --- The tutorial's progress, saved with the game (src/views/tutorial.h runs it) ---
  bool tutorialCompleted = false;
  SS_PROPERTY(TutorialCompleted, tutorialCompleted)

  // --- The stock of every item kind ---
  ItemStock stock;
  double& Stock(ItemKind kind) { return stock[kind]; }
  double Stock(ItemKind kind) const { return stock[kind]; }
  // The stock of each kind by its property name (the saves and the sim use these names).
#define SS_STOCK_PROPERTY(Kind)    \
  double Kind() const {            \
    return stock[ItemKind::Kind];  \
  }                                \
  void Kind(double value) {        \
    stock[ItemKind::Kind] = value; \
  }
  SS_STOCK_PROPERTY(ElectricalWires)
  SS_STOCK_PROPERTY(Switches)
  SS_STOCK_PROPERTY(ComputerChips)
  SS_STOCK_PROPERTY(MillberryCopper)
  SS_STOCK_PROPERTY(SilverNuggets)
  SS_STOCK_PROPERTY(GoldPowder)
  SS_STOCK_PROPERTY(CopperCoins)
  SS_STOCK_PROPERTY(SilverCoins)
  SS_STOCK_PROPERTY(GoldCoins)
  SS_STOCK_PROPERTY(CopperBars)
  SS_STOCK_PROPERTY(SilverBars)
  SS_STOCK_PROPERTY(GoldBars)
#undef SS_STOCK_PROPERTY

  // --- Stock labels (stock_labels.cpp) ---
  // Refreshes the scrap stocks, then runs the label steps of the subsystems above (the sale
  // panels, the recipe cards, the material costs) in the order they were added; run after every
  // stock change.
  void UpdateInventoryText();
  // Adds a step to UpdateInventoryText (at wiring, by the scene).
  void AddStockLabelStep(std::function<void()> step) {
    stockLabelSteps_.push_back(std::move(step));
  }
  // Fills the stock (and the active soul coins) for testing.
  void TestFillInventory();

  // Memo slots of the stock labels: the scrap stocks by kind, then the sale panels by kind, then
  // per recipe its output's stock and its stock against need.
  static constexpr std::size_t kSellSlots = kItemKindCount;
  static constexpr std::size_t kRecipeSlots = kSellSlots + kItemKindCount;
  // Stock label and suffix label of one kind, unless the slot shows this amount already.
  void ShowAmount(std::size_t slot, double amount, Label* text, Label* ending);
  // Stock against need, unless the slot shows this amount and need already.
  void ShowNeed(std::size_t slot, Label* label, double amount, int need);
  void ShowSellAmount(std::size_t slot, Label* label, double amount);

  // --- Amount display (stock_labels.cpp): writes the text of a label ---
  std::array<std::string, kEndingCount> EndingTextArray = MakeEndingTable(kLongEndings);
  std::array<std::string, kEndingCount> ShortEndingTextArray = MakeEndingTable(kShortEndings);
  std::string ItemAmountEnding(double inputAmount, Label* endingText);
  void ShortItemAmountEnding(Label* shownAmount, double inputAmount, std::string_view amountNeeded);
  void LongItemAmountEnding(std::string_view myText, Label* shownAmount, double inputAmount);
  void MultiValueItemAmountEnding(std::string_view myText, Label* shownAmount, double inputAmount);
  void PrestigeProcentItemAmountEnding(std::string_view myText, Label* shownAmount,
                                       double inputAmount, std::string_view myText2);
  void PrestigeItemAmountEnding(Label* shownAmount, double inputAmount);
  void UpgradeItemAmountEnding(Label* shownAmount, const Decimal& inputAmount);
  void UpgradeItemAmountEnding(Label* shownAmount, double inputAmount);
  void SellItemAmountEnding(Label* shownAmount, double inputAmount);

  GameServices& services;

 private:
  std::vector<std::function<void()>> stockLabelSteps_;
  ShownAmounts shownAmounts_;
  // Where the label-writing operations compose a text; it keeps its capacity between calls.
  std::string composed_;
};

}  // namespace ss
