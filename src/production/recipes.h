#pragma once

// The nine recipes of Workarea as data: what each takes, costs and makes, where its texts float,
// the flag, routine, interval and bar row of its automatic production, and where its card is.
// Every per-recipe fact is written here once.

#include <array>

#include "core/decimal.h"
#include "production/progress_bars.h"
#include "production/workarea.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

struct RecipeOutput {
  double Inventory::*stock;
  // Units added per run, from the levels at the moment of the run.
  int (*gain)(const Upgrades&, const Inventory&);
  Element* Workarea::*anchor;
};

struct RecipeData {
  Recipe recipe;
  const char* command;      // "ProcessWires"
  const char* routineName;  // "AutoProcessWires"
  double Inventory::*input;
  // Units taken per run, and needed in stock (processing needs any stock above 0 instead).
  int (*need)(const Upgrades&);
  bool needsAnyStock;
  // The base fee as an exact decimal: digits / 10^scale (0.5 is {5, 1}).
  uint32_t baseFeeDigits;
  int baseFeeScale;
  Decimal Upgrades::*reduction;
  int outputCount;
  std::array<RecipeOutput, 2> outputs;
  Element* Workarea::*refusalAnchor;
  bool Workarea::*autoFlag;
  BarRow bar;
  float (*interval)();
  // Where the recipe's card is: its panel, the label of its input's stock against the need, and
  // the output whose stock the card shows (the bar row's item).
  Canvas* Inventory::*panel;
  Label* Inventory::*needLabel;
  ItemKind output;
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
