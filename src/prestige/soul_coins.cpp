// Buying soul coins with bars, one at a time or in bulk, and the figures the purchase needs.

#include <cmath>
#include <string>

#include "presentation/scrolling_score.h"
#include "prestige/soul_coin_rules.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

void SetPriceLabel(Label* label, int price) {
  if (label != nullptr) {
    label->SetText(std::to_string(price));
  }
}

}  // namespace

void Inventory::SetInactiveSoulCoinsTotalBonusPercent() {
  inactiveSoulCoinsTotalBonusPercent =
      (activeSoulCoins + inactiveSoulCoins) *
      (static_cast<double>(upgrades->PrestigeUpgradeLevel()) + 10.0);
}

void Inventory::SoulCoinSetPrice() {
  const SoulCoinPrices prices = SoulCoinPricesFor(inactiveSoulCoins + activeSoulCoins);
  soulCoinCopperPrice = prices.copper;
  soulCoinSilverPrice = prices.silver;
  soulCoinGoldPrice = prices.gold;
  SetPriceLabel(copperBarPriceText, soulCoinCopperPrice);
  SetPriceLabel(silverBarPriceText, soulCoinSilverPrice);
  SetPriceLabel(goldBarPriceText, soulCoinGoldPrice);
}

double Inventory::GetSoulCoinBuyMaxAmount() {
  return BarsPayFor(copperBars, silverBars, goldBars,
                    {soulCoinCopperPrice, soulCoinSilverPrice, soulCoinGoldPrice});
}

void Inventory::SoulCoinSetBuyMaxAmount() {
  soulCoinBuyMaxAmount = BulkAmount(GetSoulCoinBuyMaxAmount(), inactiveSoulCoins + activeSoulCoins);
  HideShowMaxButton();
}

void Inventory::HideShowMaxButton() {
  if (buyMaxButton != nullptr) {
    buyMaxButton->SetActive(soulCoinBuyMaxAmount > 0);
  }
}

void Inventory::SoulCoinSetMaxPrice() {
  PrestigeItemAmountEnding(copperBarMaxPriceText,
                           std::floor(soulCoinBuyMaxAmount * soulCoinCopperPrice));
  PrestigeItemAmountEnding(silverBarMaxPriceText,
                           std::floor(soulCoinBuyMaxAmount * soulCoinSilverPrice));
  PrestigeItemAmountEnding(goldBarMaxPriceText,
                           std::floor(soulCoinBuyMaxAmount * soulCoinGoldPrice));
}

void Inventory::BuySoulCoin() {
  // The prices are those of the total now: a load or a grant since the last refresh may have
  // moved it, and before the first refresh the stored prices are still 0 (free coins).
  SoulCoinSetPrice();
  if (copperBars >= soulCoinCopperPrice && silverBars >= soulCoinSilverPrice &&
      goldBars >= soulCoinGoldPrice) {
    copperBars -= soulCoinCopperPrice;
    silverBars -= soulCoinSilverPrice;
    goldBars -= soulCoinGoldPrice;
    inactiveSoulCoins += 1;
    UpdatePrestigeText();
    return;
  }
  scrollingScore->runNoCashAnimation(noMaterialsString, soulCoinBuyButton);
}

void Inventory::BuyMaxSoulCoins() {
  SoulCoinSetPrice();  // as in BuySoulCoin
  SoulCoinSetBuyMaxAmount();
  const double amount = soulCoinBuyMaxAmount;
  inactiveSoulCoins += amount;
  copperBars -= std::floor(amount * soulCoinCopperPrice);
  silverBars -= std::floor(amount * soulCoinSilverPrice);
  goldBars -= std::floor(amount * soulCoinGoldPrice);
  UpdatePrestigeText();
}

}  // namespace ss
