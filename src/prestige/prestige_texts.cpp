// The prestige panel's figures and labels.

#include <cstdint>
#include <string>

#include "core/number_format.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

void Inventory::UpdatePrestigeText() {
  // The order matters: the bulk amount depends on the stored prices, and the bulk price labels
  // multiply that amount by them. The percentages must be fresh before the labels below print
  // them.
  SoulCoinSetPrice();
  SoulCoinSetBuyMaxAmount();
  SoulCoinSetMaxPrice();
  SetSoulCoinsTotalBonusPercent();
  SetInactiveSoulCoinsTotalBonusPercent();

  if (activeSoulCoinsAmountText != nullptr) {
    activeSoulCoinsAmountText->SetText(
        ItemAmountEnding(activeSoulCoins, activeSoulCoinsEndingText));
  }
  if (inactiveSoulCoinsAmountText != nullptr) {
    inactiveSoulCoinsAmountText->SetText(
        ItemAmountEnding(inactiveSoulCoins, inactiveSoulCoinsEndingText));
  }
  PrestigeProcentItemAmountEnding("(+", activeSoulCoinsPercentText, soulCoinsTotalBonusPercent,
                                  " %)");
  // Shows the percent with the inactive coins counted in, unlike the label above, which covers
  // active coins only.
  PrestigeProcentItemAmountEnding("+", activeSoulCoinsPercentText2,
                                  inactiveSoulCoinsTotalBonusPercent, " %");
  // Level 5 reads as 15%. The labels may be missing, but upgrades must be set whenever this one
  // is.
  if (soulCoinDescriptionText != nullptr) {
    // In 64 bits: a damaged save can hold a level near the 32-bit limit.
    const int64_t percent = int64_t{upgrades->PrestigeUpgradeLevel()} + 10;
    soulCoinDescriptionText->SetText("Every active Soul Coin increases all earnings by " +
                                     FormatN0(static_cast<double>(percent)) + "%");
  }
}

}  // namespace ss
