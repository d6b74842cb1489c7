/*
 * Holds one table that ties each item kind to its members in Inventory and Money, its base value
 * and the function giving its sell interval. The rows hold pointers to members rather than to
 * objects, so the table owns no game state and a caller applies a row to the Inventory or Money it
 * has. The table is built on the first call and shared by reference afterwards.
 */
#include "market/item_family.h"

#include "upgrades/upgrades.h"

namespace ss {

namespace {

// Gives the fixed interval of wires, switches and chips the same function form as the upgradable
// ones, so callers need no special case for these three rows.
float OneSecond() {
  return 1.0f;
}

}  // namespace

// FamilyOf picks a row by Index(kind) without comparing the row's own kind field, so the rows must
// stay in ItemKind order; a row out of place would hand one item's stock and labels to another.
const std::array<ItemFamily, kItemKindCount>& ItemFamilies() {
  using I = Inventory;
  using M = Money;
  // Fields are filled by position. The three Inventory labels (stock, ending, sell) share one
  // type, as do the two Money labels, so swapping them still compiles and shows text in the wrong
  // place. A new kind needs its row here too: a missing last row would compile as null member
  // pointers and a null interval function. The interval column stores functions, not their
  // results, so each call reads the time current at that moment. Base values of bars are ten times
  // those of the matching coins: 1.5 and 15 for copper, 20 and 200 for silver, 1500 and 15000 for
  // gold.
  static const std::array<ItemFamily, kItemKindCount> families = {{
      {ItemKind::ElectricalWires, &I::electricalWires, &I::electricalWiresText,
       &I::electricalWireEndingText, &I::wiresSellText, &I::sellWiresCanvas,
       &I::sellMultipleWiresButton, &M::wiresValue, 1, &M::wiresValueText, &M::multiWiresValueText,
       &M::autoSellWiresBool, OneSecond},
      {ItemKind::Switches, &I::switches, &I::switchesText, &I::switchesEndingText,
       &I::switchesSellText, &I::sellSwitchesCanvas, &I::sellMultipleSwitchesButton,
       &M::switchesValue, 2, &M::switchesValueText, &M::multiSwitchesValueText,
       &M::autoSellSwitchesBool, OneSecond},
      {ItemKind::ComputerChips, &I::computerChips, &I::computerChipsText, &I::chipsEndingText,
       &I::chipsSellText, &I::sellChipsCanvas, &I::sellMultipleChipsButton, &M::chipsValue, 5,
       &M::chipsValueText, &M::multiChipsValueText, &M::autoSellChipsBool, OneSecond},
      {ItemKind::MillberryCopper, &I::millberryCopper, &I::millberryCopperText,
       &I::millberryEndingText, &I::millberrySellText, &I::sellMillberryCanvas,
       &I::sellMultipleMillberryButton, &M::millberryValue, 0.25, &M::millberryValueText,
       &M::multiMillberryValueText, &M::autoSellMillberryBool,
       &Upgrades::ProcessedSellTimeUpgradeCurrentTime},
      {ItemKind::SilverNuggets, &I::silverNuggets, &I::silverNuggetsText, &I::nuggetsEndingText,
       &I::nuggetsSellText, &I::sellNuggetsCanvas, &I::sellMultipleNuggetsButton, &M::nuggetsValue,
       1, &M::nuggetsValueText, &M::multiNuggetsValueText, &M::autoSellNuggetsBool,
       &Upgrades::ProcessedSellTimeUpgradeCurrentTime},
      {ItemKind::GoldPowder, &I::goldPowder, &I::goldPowderText, &I::powderEndingText,
       &I::powderSellText, &I::sellPowderCanvas, &I::sellMultiplePowderButton, &M::powderValue, 4,
       &M::powderValueText, &M::multiPowderValueText, &M::autoSellPowderBool,
       &Upgrades::ProcessedSellTimeUpgradeCurrentTime},
      {ItemKind::CopperCoins, &I::copperCoins, &I::copperCoinText, &I::copperCoinEndingText,
       &I::copperCoinsSellText, &I::sellCopperCoinsCanvas, &I::sellMultipleCopperCoinsButton,
       &M::copperCoinsValue, 1.5, &M::copperCoinsValueText, &M::multiCopperCoinsValueText,
       &M::autoSellCopperCoinsBool, &Upgrades::CoinsSellTimeUpgradeCurrentTime},
      {ItemKind::SilverCoins, &I::silverCoins, &I::silverCoinText, &I::silverCoinEndingText,
       &I::silverCoinsSellText, &I::sellSilverCoinsCanvas, &I::sellMultipleSilverCoinsButton,
       &M::silverCoinsValue, 20, &M::silverCoinsValueText, &M::multiSilverCoinsValueText,
       &M::autoSellSilverCoinsBool, &Upgrades::CoinsSellTimeUpgradeCurrentTime},
      {ItemKind::GoldCoins, &I::goldCoins, &I::goldCoinText, &I::goldCoinEndingText,
       &I::goldCoinsSellText, &I::sellGoldCoinsCanvas, &I::sellMultipleGoldCoinsButton,
       &M::goldCoinsValue, 1500, &M::goldCoinsValueText, &M::multiGoldCoinsValueText,
       &M::autoSellGoldCoinsBool, &Upgrades::CoinsSellTimeUpgradeCurrentTime},
      {ItemKind::CopperBars, &I::copperBars, &I::copperBarText, &I::copperBarEndingText,
       &I::copperBarsSellText, &I::sellCopperBarsCanvas, &I::sellMultipleCopperBarsButton,
       &M::copperBarsValue, 15, &M::copperBarsValueText, &M::multiCopperBarsValueText,
       &M::autoSellCopperBarsBool, &Upgrades::BarsSellTimeUpgradeCurrentTime},
      {ItemKind::SilverBars, &I::silverBars, &I::silverBarText, &I::silverBarEndingText,
       &I::silverBarsSellText, &I::sellSilverBarsCanvas, &I::sellMultipleSilverBarsButton,
       &M::silverBarsValue, 200, &M::silverBarsValueText, &M::multiSilverBarsValueText,
       &M::autoSellSilverBarsBool, &Upgrades::BarsSellTimeUpgradeCurrentTime},
      {ItemKind::GoldBars, &I::goldBars, &I::goldBarText, &I::goldBarEndingText,
       &I::goldBarsSellText, &I::sellGoldBarsCanvas, &I::sellMultipleGoldBarsButton,
       &M::goldBarsValue, 15000, &M::goldBarsValueText, &M::multiGoldBarsValueText,
       &M::autoSellGoldBarsBool, &Upgrades::BarsSellTimeUpgradeCurrentTime},
  }};
  // The reference stays valid after the return because the array is static.
  return families;
}

}  // namespace ss
