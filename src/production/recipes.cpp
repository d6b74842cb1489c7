// The recipe table. Gains and needs are small functions of the levels, so every run sees the
// levels of that moment.

#include "production/recipes.h"

#include "upgrades/upgrade_catalogue.h"

#include <cstdint>

namespace ss {

namespace {

int One(const Upgrades&) {
  return 1;
}

// Gains and needs are 32-bit integer arithmetic on levels, and a level read from a damaged save
// can be anywhere in the int range: sums and products wrap like 32-bit arithmetic
// instead of overflowing into undefined behaviour.
int Wrap(int64_t value) {
  return static_cast<int32_t>(value);
}
int Plus(int a, int b) {
  return Wrap(static_cast<int64_t>(a) + b);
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
          &W::millberryCopperTextTransform}}},
       &W::processWiresButton,
       &W::autoProcessWiresBool,
       BarRow::Millberry,
       &Upgrades::WireProcessTimeUpgradeCurrentTime,
       &I::processingCanvas,
       &I::processWiresText,
       ItemKind::MillberryCopper},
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
          &W::silverNuggetsTextTransform}}},
       &W::processWiresButton,
       &W::autoProcessSwitchesBool,
       BarRow::Nuggets,
       &Upgrades::SwitchesProcessTimeUpgradeCurrentTime,
       &I::processingCanvas,
       &I::processSwitchesText,
       ItemKind::SilverNuggets},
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
          &W::goldPowderTextTransform}}},
       &W::processWiresButton,
       &W::autoProcessChipsBool,
       BarRow::Powder,
       &Upgrades::ChipsProcessTimeUpgradeCurrentTime,
       &I::processingCanvas,
       &I::processChipsText,
       ItemKind::GoldPowder},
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
          &W::copperCoinTextTransform}}},
       &W::smeltCopperCoinButton,
       &W::autoSmeltMillberryCoinBool,
       BarRow::MillberryCoin,
       &Upgrades::MillberryCoinSmeltTimeUpgradeCurrentTime,
       &I::smeltingCoinsCanvas,
       &I::smeltMillberryCoinText,
       ItemKind::CopperCoins},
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
          &W::silverCoinTextTransform}}},
       &W::smeltCopperCoinButton,
       &W::autoSmeltNuggetsCoinBool,
       BarRow::NuggetsCoin,
       &Upgrades::NuggetsCoinSmeltTimeUpgradeCurrentTime,
       &I::smeltingCoinsCanvas,
       &I::smeltNuggetsCoinText,
       ItemKind::SilverCoins},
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
          &W::goldCoinTextTransform}}},
       &W::smeltCopperCoinButton,
       &W::autoSmeltPowderCoinBool,
       BarRow::PowderCoin,
       &Upgrades::PowderCoinSmeltTimeUpgradeCurrentTime,
       &I::smeltingCoinsCanvas,
       &I::smeltPowderCoinText,
       ItemKind::GoldCoins},
      {Recipe::SmeltMillberryBar,
       "SmeltMillberryBar",
       "AutoSmeltMillberryBar",
       &I::millberryCopper,
       [](const Upgrades& u) { return MetalPerBar(u, UpgradeLine::CopperBarMaterial); },
       false,
       48,
       1,
       &Upgrades::millberryBarCostUpgradeCostReduction,
       1,
       {{{&I::copperBars,
          [](const Upgrades& u, const Inventory&) { return Plus(u.copperBarUpgradeLevel, 1); },
          &W::copperBarTextTransform}}},
       &W::smeltCopperBarButton,
       &W::autoSmeltMillberryBarBool,
       BarRow::MillberryBar,
       &Upgrades::MillberryBarSmeltTimeUpgradeCurrentTime,
       &I::smeltingBarsCanvas,
       &I::smeltMillberryBarText,
       ItemKind::CopperBars},
      {Recipe::SmeltNuggetsBar,
       "SmeltNuggetsBar",
       "AutoSmeltNuggetsBar",
       &I::silverNuggets,
       [](const Upgrades& u) { return MetalPerBar(u, UpgradeLine::SilverBarMaterial); },
       false,
       72,
       0,
       &Upgrades::nuggetsBarCostUpgradeCostReduction,
       1,
       {{{&I::silverBars,
          [](const Upgrades& u, const Inventory&) { return Plus(u.silverBarUpgradeLevel, 1); },
          &W::silverBarTextTransform}}},
       &W::smeltCopperBarButton,
       &W::autoSmeltNuggetsBarBool,
       BarRow::NuggetsBar,
       &Upgrades::NuggetsBarSmeltTimeUpgradeCurrentTime,
       &I::smeltingBarsCanvas,
       &I::smeltNuggetsBarText,
       ItemKind::SilverBars},
      {Recipe::SmeltPowderBar,
       "SmeltPowderBar",
       "AutoSmeltPowderBar",
       &I::goldPowder,
       [](const Upgrades& u) { return MetalPerBar(u, UpgradeLine::GoldBarMaterial); },
       false,
       280,
       0,
       &Upgrades::powderBarCostUpgradeCostReduction,
       1,
       {{{&I::goldBars,
          [](const Upgrades& u, const Inventory&) { return Plus(u.goldBarUpgradeLevel, 1); },
          &W::goldBarTextTransform}}},
       &W::smeltCopperBarButton,
       &W::autoSmeltPowderBarBool,
       BarRow::PowderBar,
       &Upgrades::PowderBarSmeltTimeUpgradeCurrentTime,
       &I::smeltingBarsCanvas,
       &I::smeltPowderBarText,
       ItemKind::GoldBars},
  }};
  return table;
}

const RecipeData& RecipeOfBar(BarRow row) {
  for (const RecipeData& r : Recipes()) {
    if (r.bar == row) {
      return r;
    }
  }
  return Recipes()[0];  // every row has its recipe: the table names each row once
}

Decimal BaseFee(const RecipeData& recipe) {
  // Digits and scale come from the table above and are always valid.
  return Decimal::FromParts(recipe.baseFeeDigits, 0, 0, false, recipe.baseFeeScale)
      .value_or(Decimal{});
}

}  // namespace ss
