// The recipe table. Gains and needs are small functions of the levels, so every run sees the
// levels of that moment.

#include "production/recipes.h"

#include <cstdint>

namespace ss {

namespace {

int One(const Upgrades&) {
  return 1;
}

// Gains and needs are 32-bit integer arithmetic on levels, and a level read from a damaged save
// can be anywhere in the int range: sums, differences and products wrap like 32-bit arithmetic
// instead of overflowing into undefined behaviour.
int Wrap(int64_t value) {
  return static_cast<int32_t>(value);
}
int Plus(int a, int b) {
  return Wrap(static_cast<int64_t>(a) + b);
}
int Minus(int a, int b) {
  return Wrap(static_cast<int64_t>(a) - b);
}
int Times(int a, int b) {
  return Wrap(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}

using W = Workarea;
using I = Inventory;

}  // namespace

const std::array<RecipeData, kRecipeCount>& Recipes() {
  static const std::array<RecipeData, kRecipeCount> table{{
      {Recipe::ProcessWires,
       "ProcessWires",
       "AutoProcessWires",
       &I::electricalWires,
       One,
       true,
       5,
       1,
       &Upgrades::wireProcessCostUpgradeCostReduction,
       1,
       {{{&I::millberryCopper,
          [](const Upgrades& u, const Inventory&) { return Plus(u.millberryUpgradeLevel, 8); },
          &W::millberryCopperText}}},
       &W::processWiresButton,
       &W::autoProcessWiresBool,
       BarRow::Millberry,
       &Upgrades::WireProcessTimeUpgradeCurrentTime},
      {Recipe::ProcessSwitches,
       "ProcessSwitches",
       "AutoProcessSwitches",
       &I::switches,
       One,
       true,
       1,
       0,
       &Upgrades::switchesProcessCostUpgradeCostReduction,
       2,
       {{{&I::millberryCopper,
          [](const Upgrades& u, const Inventory&) { return Plus(u.millberryUpgradeLevel, 4); },
          &W::secondaryMillberryLocationText},
         {&I::silverNuggets,
          [](const Upgrades& u, const Inventory&) { return Plus(u.nuggetsUpgradeLevel, 3); },
          &W::silverNuggetsText}}},
       &W::processWiresButton,
       &W::autoProcessSwitchesBool,
       BarRow::Nuggets,
       &Upgrades::SwitchesProcessTimeUpgradeCurrentTime},
      {Recipe::ProcessChips,
       "ProcessChips",
       "AutoProcessChips",
       &I::computerChips,
       One,
       true,
       2,
       0,
       &Upgrades::chipsProcessCostUpgradeCostReduction,
       2,
       {{{&I::silverNuggets,
          [](const Upgrades& u, const Inventory&) { return Plus(u.nuggetsUpgradeLevel, 3); },
          &W::secondaryNuggetsLocationText},
         {&I::goldPowder,
          [](const Upgrades& u, const Inventory&) { return Plus(u.powderUpgradeLevel, 1); },
          &W::goldPowderText}}},
       &W::processWiresButton,
       &W::autoProcessChipsBool,
       BarRow::Powder,
       &Upgrades::ChipsProcessTimeUpgradeCurrentTime},
      {Recipe::SmeltMillberryCoin,
       "SmeltMillberryCoin",
       "AutoSmeltMillberryCoin",
       &I::millberryCopper,
       [](const Upgrades&) { return 3; },
       false,
       6,
       1,
       &Upgrades::millberryCoinCostUpgradeCostReduction,
       1,
       {{{&I::copperCoins,
          [](const Upgrades& u, const Inventory& i) {
            return Times(i.SecretUpgradeLevel(), Plus(u.copperCoinUpgradeLevel, 1));
          },
          &W::copperCoinText}}},
       &W::smeltCopperCoinButton,
       &W::autoSmeltMillberryCoinBool,
       BarRow::MillberryCoin,
       &Upgrades::MillberryCoinSmeltTimeUpgradeCurrentTime},
      {Recipe::SmeltNuggetsCoin,
       "SmeltNuggetsCoin",
       "AutoSmeltNuggetsCoin",
       &I::silverNuggets,
       [](const Upgrades&) { return 10; },
       false,
       9,
       0,
       &Upgrades::nuggetsCoinCostUpgradeCostReduction,
       1,
       {{{&I::silverCoins,
          [](const Upgrades& u, const Inventory& i) {
            return Times(i.SecretUpgradeLevel(), Plus(u.silverCoinUpgradeLevel, 1));
          },
          &W::silverCoinText}}},
       &W::smeltCopperCoinButton,
       &W::autoSmeltNuggetsCoinBool,
       BarRow::NuggetsCoin,
       &Upgrades::NuggetsCoinSmeltTimeUpgradeCurrentTime},
      {Recipe::SmeltPowderCoin,
       "SmeltPowderCoin",
       "AutoSmeltPowderCoin",
       &I::goldPowder,
       [](const Upgrades&) { return 350; },
       false,
       35,
       0,
       &Upgrades::powderCoinCostUpgradeCostReduction,
       1,
       {{{&I::goldCoins,
          [](const Upgrades& u, const Inventory& i) {
            return Times(i.SecretUpgradeLevel(), Plus(u.goldCoinUpgradeLevel, 1));
          },
          &W::goldCoinText}}},
       &W::smeltCopperCoinButton,
       &W::autoSmeltPowderCoinBool,
       BarRow::PowderCoin,
       &Upgrades::PowderCoinSmeltTimeUpgradeCurrentTime},
      {Recipe::SmeltMillberryBar,
       "SmeltMillberryBar",
       "AutoSmeltMillberryBar",
       &I::millberryCopper,
       [](const Upgrades& u) { return Minus(30, u.copperBarMaterialUpgradeLevel); },
       false,
       48,
       1,
       &Upgrades::millberryBarCostUpgradeCostReduction,
       1,
       {{{&I::copperBars,
          [](const Upgrades& u, const Inventory&) { return Plus(u.copperBarUpgradeLevel, 1); },
          &W::copperBarText}}},
       &W::smeltCopperBarButton,
       &W::autoSmeltMillberryBarBool,
       BarRow::MillberryBar,
       &Upgrades::MillberryBarSmeltTimeUpgradeCurrentTime},
      {Recipe::SmeltNuggetsBar,
       "SmeltNuggetsBar",
       "AutoSmeltNuggetsBar",
       &I::silverNuggets,
       [](const Upgrades& u) { return Minus(100, u.silverBarMaterialUpgradeLevel); },
       false,
       72,
       0,
       &Upgrades::nuggetsBarCostUpgradeCostReduction,
       1,
       {{{&I::silverBars,
          [](const Upgrades& u, const Inventory&) { return Plus(u.silverBarUpgradeLevel, 1); },
          &W::silverBarText}}},
       &W::smeltCopperBarButton,
       &W::autoSmeltNuggetsBarBool,
       BarRow::NuggetsBar,
       &Upgrades::NuggetsBarSmeltTimeUpgradeCurrentTime},
      {Recipe::SmeltPowderBar,
       "SmeltPowderBar",
       "AutoSmeltPowderBar",
       &I::goldPowder,
       [](const Upgrades& u) { return Minus(3500, u.goldBarMaterialUpgradeLevel); },
       false,
       280,
       0,
       &Upgrades::powderBarCostUpgradeCostReduction,
       1,
       {{{&I::goldBars,
          [](const Upgrades& u, const Inventory&) { return Plus(u.goldBarUpgradeLevel, 1); },
          &W::goldBarText}}},
       &W::smeltCopperBarButton,
       &W::autoSmeltPowderBarBool,
       BarRow::PowderBar,
       &Upgrades::PowderBarSmeltTimeUpgradeCurrentTime},
  }};
  return table;
}

Decimal BaseFee(const RecipeData& recipe) {
  // Digits and scale come from the table above and are always valid.
  return Decimal::FromParts(recipe.baseFeeDigits, 0, 0, false, recipe.baseFeeScale)
      .value_or(Decimal{});
}

}  // namespace ss
