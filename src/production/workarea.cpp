// Processing and smelting: one procedure over the recipe table, and the named entry points.

#include "production/workarea.h"

#include <optional>

#include "core/decimal.h"
#include "core/saturating.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "production/progress_bars.h"
#include "production/recipes.h"
#include "state/inventory.h"
#include "stats/statistics.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

// The cash test. The balance is compared as a Decimal, so only its first 15 significant digits
// count (a balance a hair below the fee passes). A balance of 2^96 or more has no Decimal value;
// it covers any fee there is, so it passes. A balance with no value at the other end (below
// -2^96) or none at all (NaN) covers nothing.
bool CoversFee(double balance, const Decimal& fee) {
  // A balance clearly above the fee passes whatever the rounding to 15 digits does (it moves the
  // balance by less than 1e-14 of itself), without the exact conversion.
  const double feeValue = fee.ToDouble();
  if (feeValue >= 0 && balance * (1 - 1e-12) > feeValue * (1 + 1e-12)) {
    return true;
  }
  const std::optional<Decimal> cash = Decimal::FromDouble(balance);
  if (!cash) {
    return balance > 0;
  }
  return *cash >= fee;
}

}  // namespace

bool& Workarea::AutoFlag(Recipe recipe) {
  return this->*RecipeOf(recipe).autoFlag;
}

void Workarea::Produce(Recipe recipe) {
  Show(Make(recipe));
}

ProductionOutcome Workarea::Make(Recipe recipe) {
  const RecipeData& r = RecipeOf(recipe);
  double& input = inventory->stock[r.input];
  const int need = r.need(*upgrades);
  const bool enoughInput = r.needsAnyStock ? input > 0 : input >= need;
  const Decimal fee = BaseFee(r) - upgrades->Line(r.reduction).costReduction;
  const bool enoughCash = CoversFee(money->balance, fee);

  ProductionOutcome outcome{.recipe = recipe, .outputCount = r.outputCount};
  if (!(enoughInput && enoughCash)) {
    outcome.refusal =
        enoughCash ? ProductionOutcome::Refusal::NoMaterials : ProductionOutcome::Refusal::NoCash;
    this->*r.autoFlag = false;
    return outcome;
  }
  input -= need;
  outcome.used = need;
  const int multiplier = coinMultiplier != nullptr ? *coinMultiplier : 1;
  for (int k = 0; k < r.outputCount; ++k) {
    outcome.made[k] = r.outputs[k].gain(*upgrades, multiplier);
    double& stock = inventory->stock[r.outputs[k].stock];
    stock = SaturatingAdd(stock, outcome.made[k]);
  }
  outcome.fee = fee.ToDouble();
  money->balance -= outcome.fee;
  return outcome;
}

void Workarea::Show(const ProductionOutcome& outcome) {
  const RecipeData& r = RecipeOf(outcome.recipe);
  if (!outcome.Made()) {
    progressBars->EmptyProductionBar(r.bar);
    const bool noCash = outcome.refusal == ProductionOutcome::Refusal::NoCash;
    scrollingScore->runNoCashAnimation(noCash ? noCashString : noMaterialsString,
                                       this->*r.refusalAnchor);
    return;
  }
  inventory->UpdateInventoryText();
  if (statistics != nullptr) {
    statistics->CountProduction(Index(outcome.recipe), outcome.used, outcome.made[0]);
  }
  money->UpdateBalanceText();
  for (int k = 0; k < outcome.outputCount; ++k) {
    scrollingScore->runAnimation(outcome.made[k], this->*r.outputs[k].anchor);
  }
}

void Workarea::AutoProduceButton(Recipe recipe, Button* button) {
  const RecipeData& r = RecipeOf(recipe);
  bool& flag = this->*r.autoFlag;
  if (flag) {
    flag = false;
    services.routines.Stop(this, r.routineName);
    progressBars->EmptyProductionBar(r.bar);
    return;
  }
  flag = true;
  // A routine of this recipe may still be waiting out the interval after a refusal; seeing the
  // flag set again it would produce beside the new one at twice the rate. At most one runs.
  services.routines.Stop(this, r.routineName);
  services.routines.Start(this, r.routineName, AutoProduce(recipe));
  progressBars->StartProductionBar(this, r.bar, button);
}

void Workarea::ResetRun() {
  for (int i = 0; i < kRecipeCount; ++i) {
    const RecipeData& r = RecipeOf(static_cast<Recipe>(i));
    this->*r.autoFlag = false;
    services.routines.Stop(this, r.routineName);
    progressBars->EmptyProductionBar(r.bar);
  }
}

Routine Workarea::AutoProduce(Recipe recipe) {
  const RecipeData& r = RecipeOf(recipe);
  while (this->*r.autoFlag) {
    Produce(recipe);
    // Read at every wait, so a time upgrade takes effect from the next interval.
    co_await WaitForSeconds{r.interval()};
  }
}

#define SS_RECIPE_ENTRY_POINTS(Name)             \
  void Workarea::Name() {                        \
    Produce(Recipe::Name);                       \
  }                                              \
  void Workarea::Auto##Name##Button(Button* b) { \
    AutoProduceButton(Recipe::Name, b);          \
  }
SS_RECIPES(SS_RECIPE_ENTRY_POINTS)
#undef SS_RECIPE_ENTRY_POINTS

}  // namespace ss
