#include "upgrades/upgrades.h"

namespace ss {

Decimal ZeroCostReduction() {
  return *Decimal::FromParts(0, 0, 0, false, 2);
}

void Upgrades::ResetCurrentTimes() {
  for (float* t :
       {&wireProcessTimeUpgradeCurrentTime, &switchesProcessTimeUpgradeCurrentTime,
        &chipsProcessTimeUpgradeCurrentTime, &processedSellTimeUpgradeCurrentTime,
        &millberryCoinSmeltTimeUpgradeCurrentTime, &nuggetsCoinSmeltTimeUpgradeCurrentTime,
        &powderCoinSmeltTimeUpgradeCurrentTime, &coinsSellTimeUpgradeCurrentTime,
        &millberryBarSmeltTimeUpgradeCurrentTime, &nuggetsBarSmeltTimeUpgradeCurrentTime,
        &powderBarSmeltTimeUpgradeCurrentTime, &barsSellTimeUpgradeCurrentTime}) {
    *t = 3.5f;
  }
}

Decimal Upgrades::RoundedDecimal(const Decimal& inputDecimal) {
  return inputDecimal.Round(2);
}

}  // namespace ss
