#include "persistence/live_state.h"

#include "market/money.h"
#include "production/scrap_run.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

// (component, record field, accessor) for every record field but saveTime, in record order. The
// accessor is the property of the live field of the same name; for the twelve current times it is
// the class-wide one of Upgrades, and for secretUpgradeLevel the raise-only property of Inventory.
#define SS_LIVE_FIELDS(X)                                                                         \
  X(money, balance, Balance)                                                                      \
  X(money, networth, Networth)                                                                    \
  X(inventory, electricalWires, ElectricalWires)                                                  \
  X(inventory, switches, Switches)                                                                \
  X(inventory, computerChips, ComputerChips)                                                      \
  X(inventory, millberryCopper, MillberryCopper)                                                  \
  X(inventory, silverNuggets, SilverNuggets)                                                      \
  X(inventory, goldPowder, GoldPowder)                                                            \
  X(inventory, copperCoins, CopperCoins)                                                          \
  X(inventory, silverCoins, SilverCoins)                                                          \
  X(inventory, goldCoins, GoldCoins)                                                              \
  X(inventory, copperBars, CopperBars)                                                            \
  X(inventory, silverBars, SilverBars)                                                            \
  X(inventory, goldBars, GoldBars)                                                                \
  X(inventory, inactiveSoulCoins, InactiveSoulCoins)                                              \
  X(inventory, activeSoulCoins, ActiveSoulCoins)                                                  \
  X(upgrades, tapUpgradeLevel, TapUpgradeLevel)                                                   \
  X(upgrades, cooldownUpgradeLevel, CooldownUpgradeLevel)                                         \
  X(upgrades, wireUpgradeLevel, WireUpgradeLevel)                                                 \
  X(upgrades, switchesUpgradeLevel, SwitchesUpgradeLevel)                                         \
  X(upgrades, chipsUpgradeLevel, ChipsUpgradeLevel)                                               \
  X(upgrades, wireProcessCostUpgradeLevel, WireProcessCostUpgradeLevel)                           \
  X(upgrades, wireProcessCostUpgradeCostReduction, WireProcessCostUpgradeCostReduction)           \
  X(upgrades, switchesProcessCostUpgradeLevel, SwitchesProcessCostUpgradeLevel)                   \
  X(upgrades, switchesProcessCostUpgradeCostReduction, SwitchesProcessCostUpgradeCostReduction)   \
  X(upgrades, chipsProcessCostUpgradeLevel, ChipsProcessCostUpgradeLevel)                         \
  X(upgrades, chipsProcessCostUpgradeCostReduction, ChipsProcessCostUpgradeCostReduction)         \
  X(upgrades, wireProcessTimeUpgradeLevel, WireProcessTimeUpgradeLevel)                           \
  X(upgrades, wireProcessTimeUpgradeCurrentTime, WireProcessTimeUpgradeCurrentTime)               \
  X(upgrades, switchesProcessTimeUpgradeLevel, SwitchesProcessTimeUpgradeLevel)                   \
  X(upgrades, switchesProcessTimeUpgradeCurrentTime, SwitchesProcessTimeUpgradeCurrentTime)       \
  X(upgrades, chipsProcessTimeUpgradeLevel, ChipsProcessTimeUpgradeLevel)                         \
  X(upgrades, chipsProcessTimeUpgradeCurrentTime, ChipsProcessTimeUpgradeCurrentTime)             \
  X(upgrades, processedSellTimeUpgradeLevel, ProcessedSellTimeUpgradeLevel)                       \
  X(upgrades, processedSellTimeUpgradeCurrentTime, ProcessedSellTimeUpgradeCurrentTime)           \
  X(upgrades, millberryUpgradeLevel, MillberryUpgradeLevel)                                       \
  X(upgrades, nuggetsUpgradeLevel, NuggetsUpgradeLevel)                                           \
  X(upgrades, powderUpgradeLevel, PowderUpgradeLevel)                                             \
  X(upgrades, millberryCoinCostUpgradeLevel, MillberryCoinCostUpgradeLevel)                       \
  X(upgrades, millberryCoinCostUpgradeCostReduction, MillberryCoinCostUpgradeCostReduction)       \
  X(upgrades, nuggetsCoinCostUpgradeLevel, NuggetsCoinCostUpgradeLevel)                           \
  X(upgrades, nuggetsCoinCostUpgradeCostReduction, NuggetsCoinCostUpgradeCostReduction)           \
  X(upgrades, powderCoinCostUpgradeLevel, PowderCoinCostUpgradeLevel)                             \
  X(upgrades, powderCoinCostUpgradeCostReduction, PowderCoinCostUpgradeCostReduction)             \
  X(upgrades, millberryCoinSmeltTimeUpgradeLevel, MillberryCoinSmeltTimeUpgradeLevel)             \
  X(upgrades, millberryCoinSmeltTimeUpgradeCurrentTime, MillberryCoinSmeltTimeUpgradeCurrentTime) \
  X(upgrades, nuggetsCoinSmeltTimeUpgradeLevel, NuggetsCoinSmeltTimeUpgradeLevel)                 \
  X(upgrades, nuggetsCoinSmeltTimeUpgradeCurrentTime, NuggetsCoinSmeltTimeUpgradeCurrentTime)     \
  X(upgrades, powderCoinSmeltTimeUpgradeLevel, PowderCoinSmeltTimeUpgradeLevel)                   \
  X(upgrades, powderCoinSmeltTimeUpgradeCurrentTime, PowderCoinSmeltTimeUpgradeCurrentTime)       \
  X(upgrades, coinsSellTimeUpgradeLevel, CoinsSellTimeUpgradeLevel)                               \
  X(upgrades, coinsSellTimeUpgradeCurrentTime, CoinsSellTimeUpgradeCurrentTime)                   \
  X(upgrades, copperCoinUpgradeLevel, CopperCoinUpgradeLevel)                                     \
  X(upgrades, silverCoinUpgradeLevel, SilverCoinUpgradeLevel)                                     \
  X(upgrades, goldCoinUpgradeLevel, GoldCoinUpgradeLevel)                                         \
  X(upgrades, millberryBarCostUpgradeLevel, MillberryBarCostUpgradeLevel)                         \
  X(upgrades, millberryBarCostUpgradeCostReduction, MillberryBarCostUpgradeCostReduction)         \
  X(upgrades, nuggetsBarCostUpgradeLevel, NuggetsBarCostUpgradeLevel)                             \
  X(upgrades, nuggetsBarCostUpgradeCostReduction, NuggetsBarCostUpgradeCostReduction)             \
  X(upgrades, powderBarCostUpgradeLevel, PowderBarCostUpgradeLevel)                               \
  X(upgrades, powderBarCostUpgradeCostReduction, PowderBarCostUpgradeCostReduction)               \
  X(upgrades, millberryBarSmeltTimeUpgradeLevel, MillberryBarSmeltTimeUpgradeLevel)               \
  X(upgrades, millberryBarSmeltTimeUpgradeCurrentTime, MillberryBarSmeltTimeUpgradeCurrentTime)   \
  X(upgrades, nuggetsBarSmeltTimeUpgradeLevel, NuggetsBarSmeltTimeUpgradeLevel)                   \
  X(upgrades, nuggetsBarSmeltTimeUpgradeCurrentTime, NuggetsBarSmeltTimeUpgradeCurrentTime)       \
  X(upgrades, powderBarSmeltTimeUpgradeLevel, PowderBarSmeltTimeUpgradeLevel)                     \
  X(upgrades, powderBarSmeltTimeUpgradeCurrentTime, PowderBarSmeltTimeUpgradeCurrentTime)         \
  X(upgrades, barsSellTimeUpgradeLevel, BarsSellTimeUpgradeLevel)                                 \
  X(upgrades, barsSellTimeUpgradeCurrentTime, BarsSellTimeUpgradeCurrentTime)                     \
  X(upgrades, copperBarUpgradeLevel, CopperBarUpgradeLevel)                                       \
  X(upgrades, silverBarUpgradeLevel, SilverBarUpgradeLevel)                                       \
  X(upgrades, goldBarUpgradeLevel, GoldBarUpgradeLevel)                                           \
  X(upgrades, copperBarMaterialUpgradeLevel, CopperBarMaterialUpgradeLevel)                       \
  X(upgrades, silverBarMaterialUpgradeLevel, SilverBarMaterialUpgradeLevel)                       \
  X(upgrades, goldBarMaterialUpgradeLevel, GoldBarMaterialUpgradeLevel)                           \
  X(upgrades, wireFoundUpgradeLevel, WireFoundUpgradeLevel)                                       \
  X(upgrades, switchesFoundUpgradeLevel, SwitchesFoundUpgradeLevel)                               \
  X(upgrades, chipsFoundUpgradeLevel, ChipsFoundUpgradeLevel)                                     \
  X(upgrades, prestigeUpgradePrice, PrestigeUpgradePrice)                                         \
  X(upgrades, prestigeUpgradeLevel, PrestigeUpgradeLevel)                                         \
  X(inventory, offlineMinutes, OfflineMinutes)                                                    \
  X(scrapRun, electricalWireValue, ElectricalWireValue)                                           \
  X(scrapRun, switchesValue, SwitchesValue)                                                       \
  X(scrapRun, computerChipsValue, ComputerChipsValue)                                             \
  X(inventory, tutorialCompleted, TutorialCompleted)                                              \
  X(inventory, currentClubRank, CurrentClubRank)                                                  \
  X(inventory, secretUpgradeLevel, SecretUpgradeLevel)                                            \
  X(inventory, secretUpgradeCounter, SecretUpgradeCounter)                                        \
  X(inventory, backupSecretUpgradeLevel, BackupSecretUpgradeLevel)                                \
  X(upgrades, wireReductionPercent, WireReductionPercent)                                         \
  X(upgrades, switchesReductionPercent, SwitchesReductionPercent)                                 \
  X(upgrades, chipsReductionPercent, ChipsReductionPercent)                                       \
  X(upgrades, millberryCoinReductionPercent, MillberryCoinReductionPercent)                       \
  X(upgrades, nuggetsCoinReductionPercent, NuggetsCoinReductionPercent)                           \
  X(upgrades, powderCoinReductionPercent, PowderCoinReductionPercent)                             \
  X(upgrades, millberryBarReductionPercent, MillberryBarReductionPercent)                         \
  X(upgrades, nuggetsBarReductionPercent, NuggetsBarReductionPercent)                             \
  X(upgrades, powderBarReductionPercent, PowderBarReductionPercent)

PlayerData CollectPlayerData(const Inventory& inventory, const Money& money,
                             const Upgrades& upgrades, const ScrapRun& scrapRun) {
  PlayerData d;
#define SS_COLLECT(component, field, Accessor) d.field = component.Accessor();
  SS_LIVE_FIELDS(SS_COLLECT)
#undef SS_COLLECT
  return d;
}

void ApplyPlayerData(const PlayerData& data, Inventory& inventory, Money& money, Upgrades& upgrades,
                     ScrapRun& scrapRun) {
  // Record order matters once: the raise-only secretUpgradeLevel property may also write
  // backupSecretUpgradeLevel, which then takes its own saved value two rows later.
#define SS_APPLY(component, field, Accessor) component.Accessor(data.field);
  SS_LIVE_FIELDS(SS_APPLY)
#undef SS_APPLY
}

#undef SS_LIVE_FIELDS

}  // namespace ss
