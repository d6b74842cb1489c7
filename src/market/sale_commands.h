#pragma once

// The sale commands of every item kind by name, for the code that defines, registers and binds
// them: X(kind, single sale, sell many, set-up of the sell-many button). The first two belong to
// Money, the set-up to Inventory.
#define SS_SALE_COMMANDS(X)                                                                       \
  X(ElectricalWires, SellElectricalWires, SellMultipleWires, SellMultipleWiresButtonShow)         \
  X(Switches, SellSwitches, SellMultipleSwitches, SellMultipleSwitchesButtonShow)                 \
  X(ComputerChips, SellComputerChips, SellMultipleChips, SellMultipleChipsButtonShow)             \
  X(MillberryCopper, SellMillberryCopper, SellMultipleMillberry, SellMultipleMillberryButtonShow) \
  X(SilverNuggets, SellSilverNuggets, SellMultipleNuggets, SellMultipleNuggetsButtonShow)         \
  X(GoldPowder, SellGoldPowder, SellMultiplePowder, SellMultiplePowderButtonShow)                 \
  X(CopperCoins, SellCopperCoins, SellMultipleCopperCoins, SellMultipleCopperCoinsButtonShow)     \
  X(SilverCoins, SellSilverCoins, SellMultipleSilverCoins, SellMultipleSilverCoinsButtonShow)     \
  X(GoldCoins, SellGoldCoins, SellMultipleGoldCoins, SellMultipleGoldCoinsButtonShow)             \
  X(CopperBars, SellCopperBars, SellMultipleCopperBars, SellMultipleCopperBarsButtonShow)         \
  X(SilverBars, SellSilverBars, SellMultipleSilverBars, SellMultipleSilverBarsButtonShow)         \
  X(GoldBars, SellGoldBars, SellMultipleGoldBars, SellMultipleGoldBarsButtonShow)
