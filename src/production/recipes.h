#pragma once

// The nine recipes of Workarea, one complete row each: what it takes, costs and makes, where its
// texts float, its commands, the flag, routine, interval and bar row of its automatic production,
// and its card on the production panels. Every per-recipe fact is written here once; the table
// checks at compile time that its rows are complete and in order (recipes.cpp).

#include <array>
#include <cstdint>

#include "core/decimal.h"
#include "production/production_cards.h"
#include "production/progress_bars.h"
#include "production/workarea.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

struct RecipeOutput {
  ItemKind stock = ItemKind::End;
  // Units added per run, from the levels and the coin multiplier at the moment of the run.
  int (*gain)(const Upgrades&, int coinMultiplier) = nullptr;
  Element* Workarea::*anchor = nullptr;  // where its gain floats up
  const char* anchorName = nullptr;      // that anchor's element name
};

// Where the recipe's card is and what it shows.
struct RecipeCard {
  Canvas* ProductionCards::*panel = nullptr;
  const char* title = nullptr;  // "Electrical Wires"
  const char* inputIcon = nullptr;
  const char* outputIcon = nullptr;
  // The label of the input's stock against the need.
  Label* ProductionCards::*needLabel = nullptr;
  const char* needName = nullptr;
  const char* button = nullptr;      // the process or smelt button
  const char* autoButton = nullptr;  // the automatic toggle
  const char* sellOpener = nullptr;  // opens the output's sell panel
  // The card's button is where its panel's refusals float from (the recipe's refusalAnchor).
  bool buttonIsRefusalAnchor = false;
};

struct RecipeData {
  Recipe recipe;
  const char* command = nullptr;        // "Workarea.ProcessWires"
  const char* toggleCommand = nullptr;  // "Workarea.AutoProcessWiresButton"
  const char* routineName = nullptr;    // "AutoProcessWires"
  void (Workarea::*run)() = nullptr;
  void (Workarea::*toggle)(Button*) = nullptr;
  ItemKind input = ItemKind::End;
  // Units taken per run, and needed in stock (processing needs any stock above 0 instead).
  int (*need)(const Upgrades&) = nullptr;
  bool needsAnyStock = false;
  // The base fee as an exact decimal: digits / 10^scale (0.5 is {5, 1}).
  uint32_t baseFeeDigits = 0;
  int baseFeeScale = 0;
  // The cost line whose cost reduction comes off the fee.
  UpgradeLine reduction = UpgradeLine::Count;
  int outputCount = 0;
  std::array<RecipeOutput, 2> outputs{};
  // The button a refusal floats from: each panel's first card's button.
  Element* Workarea::*refusalAnchor = nullptr;
  bool Workarea::*autoFlag = nullptr;
  BarRow bar;
  float (*interval)() = nullptr;
  // The output whose stock the card shows (the bar row's item).
  ItemKind output;
  RecipeCard card;
};

const std::array<RecipeData, kRecipeCount>& Recipes();
inline const RecipeData& RecipeOf(Recipe recipe) {
  return Recipes()[Index(recipe)];
}
// The recipe whose automatic production the bar row shows (the row of its `bar` field).
const RecipeData& RecipeOfBar(BarRow row);

// The recipe's base fee as a Decimal (0.5, 1, 2, 0.6, 9, 35, 4.8, 72, 280).
Decimal BaseFee(const RecipeData& recipe);

}  // namespace ss
