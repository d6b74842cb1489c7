// Buying soul coins with bars, one at a time or in bulk, the figures the purchase needs and the
// prestige panel's labels.

#include "prestige/soul_coins.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/number_format.h"
#include "core/saturating.h"
#include "presentation/scrolling_score.h"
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

// --- Rules ---

SoulCoinPrices SoulCoins::Prices() const {
  // The values follow the declaration order of SoulCoinPrices: copper, silver, gold. All three are
  // int, so a swapped pair would still compile and charge the wrong bars.
  return {soulCoinCopperPrice, soulCoinSilverPrice, soulCoinGoldPrice};
}

// Sets the stored prices only, without touching a label. A total of 99 gives 10/5/1 and a total of
// 100 gives 20/10/3.
void SoulCoins::SetPrices() {
  const SoulCoinPrices prices = SoulCoinPricesFor(TotalSoulCoins());
  soulCoinCopperPrice = prices.copper;
  soulCoinSilverPrice = prices.silver;
  soulCoinGoldPrice = prices.gold;
}

void SoulCoins::SetBulkAmount() {
  // The stored prices must be current, because the quotient is divided by them. With 95 coins
  // owned and bars for 12 more, the amount is 5: the purchase stops at 100, where the next tier's
  // prices begin.
  soulCoinBuyMaxAmount = BulkAmount(GetSoulCoinBuyMaxAmount(), TotalSoulCoins());
}

SoulCoinPurchase SoulCoins::BuyOne() {
  // The prices are those of the total now: a load or a grant since the last refresh may have
  // moved it, and before the first refresh the stored prices are still 0 (free coins).
  SetPrices();
  double& copper = stock_.Stock(ItemKind::CopperBars);
  double& silver = stock_.Stock(ItemKind::SilverBars);
  double& gold = stock_.Stock(ItemKind::GoldBars);
  // Negating the whole condition refuses a stock that is not a number, since its comparison is
  // false. All three bars are checked before the first subtraction, so a refusal takes nothing.
  if (!(copper >= soulCoinCopperPrice && silver >= soulCoinSilverPrice &&
        gold >= soulCoinGoldPrice)) {
    return {.refused = true};
  }
  copper -= soulCoinCopperPrice;
  silver -= soulCoinSilverPrice;
  gold -= soulCoinGoldPrice;
  inactiveSoulCoins += 1;
  return {.coins = 1,
          .copperPaid = static_cast<double>(soulCoinCopperPrice),
          .silverPaid = static_cast<double>(soulCoinSilverPrice),
          .goldPaid = static_cast<double>(soulCoinGoldPrice)};
}

SoulCoinPurchase SoulCoins::BuyMax() {
  SetPrices();  // as in BuyOne
  SetBulkAmount();
  const double amount = soulCoinBuyMaxAmount;
  // Every payment is worked out before coins or bars change. Five coins at 10/5/1 cost 50, 25 and
  // 5 bars; an amount of 0 costs nothing, adds nothing and is not marked as refused.
  const SoulCoinPurchase purchase{
      .coins = amount,
      .copperPaid = std::floor(SaturatingMultiply(amount, soulCoinCopperPrice)),
      .silverPaid = std::floor(SaturatingMultiply(amount, soulCoinSilverPrice)),
      .goldPaid = std::floor(SaturatingMultiply(amount, soulCoinGoldPrice))};
  inactiveSoulCoins = SaturatingAdd(inactiveSoulCoins, amount);
  stock_.Stock(ItemKind::CopperBars) -= purchase.copperPaid;
  stock_.Stock(ItemKind::SilverBars) -= purchase.silverPaid;
  stock_.Stock(ItemKind::GoldBars) -= purchase.goldPaid;
  return purchase;
}

void SoulCoins::Activate() {
  // The sum has to come before the inactive count is cleared. The bonus percentages keep their old
  // values until UpdatePrestigeText runs.
  activeSoulCoins = SaturatingAdd(activeSoulCoins, inactiveSoulCoins);
  inactiveSoulCoins = 0;
}

void SoulCoins::SetSoulCoinsTotalBonusPercent() {
  // A count that is not a number fails this test and gives 0. With 20 active coins at upgrade
  // level 5 the bonus is 20 × 15 = 300 percent.
  if (activeSoulCoins > 0) {
    soulCoinsTotalBonusPercent = SaturatingMultiply(
        activeSoulCoins, static_cast<double>(upgrades_.PrestigeUpgradeLevel()) + 10.0);
  } else {
    soulCoinsTotalBonusPercent = 0;
  }
}

void SoulCoins::SetInactiveSoulCoinsTotalBonusPercent() {
  inactiveSoulCoinsTotalBonusPercent = SaturatingMultiply(
      TotalSoulCoins(), static_cast<double>(upgrades_.PrestigeUpgradeLevel()) + 10.0);
}

double SoulCoins::GetSoulCoinBuyMaxAmount() {
  // The result can be a fraction, which BulkAmount rounds down later. At 10/5/1, stocks of 100
  // copper, 42 silver and 20 gold bars give 10, 8.4 and 20, so silver limits it to 8.4.
  return BarsPayFor(stock_.Stock(ItemKind::CopperBars), stock_.Stock(ItemKind::SilverBars),
                    stock_.Stock(ItemKind::GoldBars), Prices());
}

// --- Presenting ---

void SoulCoins::Present(const SoulCoinPurchase& purchase) {
  if (purchase.refused) {
    // BuyOne has just recalculated the prices, so the labels are redrawn even on a refusal to show
    // the prices that were not met.
    ShowPrices();
    score_.runNoCashAnimation(noMaterialsString, soulCoinBuyButton);
    return;
  }
  // A purchase changes both bars and total, and may have reached a new price tier, so every
  // prestige figure is recalculated.
  UpdatePrestigeText();
}

void SoulCoins::ShowPrices() {
  SetPriceLabel(copperBarPriceText, soulCoinCopperPrice);
  SetPriceLabel(silverBarPriceText, soulCoinSilverPrice);
  SetPriceLabel(goldBarPriceText, soulCoinGoldPrice);
}

// --- Commands ---

void SoulCoins::SoulCoinSetPrice() {
  SetPrices();
  ShowPrices();
}

void SoulCoins::SoulCoinSetBuyMaxAmount() {
  SetBulkAmount();
  HideShowMaxButton();
}

void SoulCoins::HideShowMaxButton() {
  if (buyMaxButton != nullptr) {
    buyMaxButton->SetActive(soulCoinBuyMaxAmount > 0);
  }
}

void SoulCoins::SoulCoinSetMaxPrice() {
  // Uses the same rounded product that BuyMax charges, read from the stored amount and prices, so
  // both must be refreshed first.
  stock_.PrestigeItemAmountEnding(
      copperBarMaxPriceText,
      std::floor(SaturatingMultiply(soulCoinBuyMaxAmount, soulCoinCopperPrice)));
  stock_.PrestigeItemAmountEnding(
      silverBarMaxPriceText,
      std::floor(SaturatingMultiply(soulCoinBuyMaxAmount, soulCoinSilverPrice)));
  stock_.PrestigeItemAmountEnding(
      goldBarMaxPriceText, std::floor(SaturatingMultiply(soulCoinBuyMaxAmount, soulCoinGoldPrice)));
}

void SoulCoins::UpdatePrestigeText() {
  // Each step feeds the next: prices set the bulk amount, and both set the bulk price labels. The
  // percentages follow before their labels are written.
  SoulCoinSetPrice();
  SoulCoinSetBuyMaxAmount();
  SoulCoinSetMaxPrice();
  SetSoulCoinsTotalBonusPercent();
  SetInactiveSoulCoinsTotalBonusPercent();

  if (activeSoulCoinsAmountText != nullptr) {
    activeSoulCoinsAmountText->SetText(
        stock_.ItemAmountEnding(activeSoulCoins, activeSoulCoinsEndingText));
  }
  if (inactiveSoulCoinsAmountText != nullptr) {
    inactiveSoulCoinsAmountText->SetText(
        stock_.ItemAmountEnding(inactiveSoulCoins, inactiveSoulCoinsEndingText));
  }
  stock_.PrestigeProcentItemAmountEnding("(+", activeSoulCoinsPercentText,
                                         soulCoinsTotalBonusPercent, " %)");
  stock_.PrestigeProcentItemAmountEnding("+", activeSoulCoinsPercentText2,
                                         inactiveSoulCoinsTotalBonusPercent, " %");
  if (soulCoinDescriptionText != nullptr) {
    // In 64 bits: a damaged save can hold a level near the 32-bit limit.
    const int64_t percent = int64_t{upgrades_.PrestigeUpgradeLevel()} + 10;
    soulCoinDescriptionText->SetText("Every active Soul Coin increases all earnings by " +
                                     FormatN0(static_cast<double>(percent)) + "%");
  }
}

void SoulCoins::BuySoulCoin() {
  Present(BuyOne());
}

void SoulCoins::BuyMaxSoulCoins() {
  Present(BuyMax());
}

}  // namespace ss
