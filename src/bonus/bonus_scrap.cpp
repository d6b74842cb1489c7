// The timer that brings the bonus buttons up, drawing and showing an offer, claiming it, and the
// multiplier's rise.

#include "bonus/bonus_scrap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "bonus/bonus_offer.h"
#include "core/saturating.h"
#include "market/money.h"
#include "prestige/soul_coins.h"
#include "state/inventory.h"

namespace ss {

namespace {

constexpr double kBonusNetWorthFloor = 100;
constexpr int kClaimsPerSecretUpgrade = 10;

}  // namespace

void BonusScrap::SecretUpgradeLevel(int value) {
  if (secretUpgradeLevel == 0) {
    secretUpgradeLevel = backupSecretUpgradeLevel;
  }
  if (secretUpgradeLevel < value) {
    secretUpgradeLevel = value;
    backupSecretUpgradeLevel = value;
  }
}

void BonusScrap::Start() {
  BonusScrapButton();
  SecretUpgradeButton();
}

void BonusScrap::BonusScrapTimer() {
  const double networth = parts_.money.Networth();
  if (!(networth > kBonusNetWorthFloor) || bonusScrapCooldown > services_.clock.Now()) {
    return;
  }
  // Ten claims or more: a claim can land while the secret button is up (a video that was not
  // ready for a whole wait), and an older game counted it past ten.
  if (secretUpgradeCounter >= kClaimsPerSecretUpgrade) {
    SetActiveIfPresent(secretUpgradeButton, true);
  } else if (std::isfinite(networth)) {
    SetActiveIfPresent(bonusScrapButton, true);
  }
}

void BonusScrap::BonusScrapButton() {
  SetActiveIfPresent(bonusScrapButton, false);
  bonusScrapCooldown = services_.clock.Now() + static_cast<float>(services_.random.Range(160, 199));
  const double networth = parts_.money.Networth();
  bonusItemInt = DrawBonusCode(networth, services_.random);
  bonusItemValue = BonusBaseValue(networth, bonusItemInt, parts_.soulCoins.TotalSoulCoins());
  parts_.stock.SellItemAmountEnding(bonusItemsText, BonusOfferAmount());
}

double BonusScrap::BonusOfferAmount() const {
  return BonusAmount(bonusItemInt, bonusItemValue, parts_.money.Networth());
}

void BonusScrap::BonusScrapCanvasShow() {
  SetDrawingIfPresent(bonusScrapCanvas, true);
  for (Element* picture : pictures) {
    SetActiveIfPresent(picture, false);
  }
  SetActiveIfPresent(cashText, false);
  for (std::size_t i = 0; i < kBonusPictures.size(); ++i) {
    if (kBonusPictures[i].code != 0 && kBonusPictures[i].code == bonusItemInt) {
      SetActiveIfPresent(pictures[i], true);
    }
  }
  SetActiveIfPresent(cashText, bonusItemInt == kCashBonusCode);
  // A video watched for an offer that cannot be credited would be watched for nothing.
  SetActiveIfPresent(bonusScrapWatchButton, IsCreditable(BonusOfferAmount()));
}

void BonusScrap::BonusScrapCanvasHide() {
  SetDrawingIfPresent(bonusScrapCanvas, false);
}

BonusClaim BonusScrap::Claim() {
  const double amount = BonusOfferAmount();
  const BonusCode* code = FindBonusCode(bonusItemInt);
  if (code == nullptr || !IsCreditable(amount)) {
    return {};
  }
  switch (code->target) {
    case BonusTarget::Stock:
      parts_.stock.Stock(code->kind) = SaturatingAdd(parts_.stock.Stock(code->kind), amount);
      break;
    case BonusTarget::Cash:
      parts_.money.Balance(SaturatingAdd(parts_.money.Balance(), amount));
      break;
    case BonusTarget::SoulCoins:
      parts_.soulCoins.inactiveSoulCoins =
          SaturatingAdd(parts_.soulCoins.inactiveSoulCoins, amount);
      break;
  }
  // The count stops at ten: one rise waits for the secret button, however many claims land first.
  secretUpgradeCounter = std::min(secretUpgradeCounter + 1, kClaimsPerSecretUpgrade);
  return {.credited = true, .amount = amount};
}

void BonusScrap::GetBonusItems() {
  if (!Claim().credited) {
    // Only a damaged save leads here (a net worth or soul-coin count that is not a finite
    // number): nothing is credited and the claim does not count.
    services_.log.Log("bonus offer not credited: its amount is not a finite number of 0 or more");
    return;
  }
  parts_.stock.UpdateInventoryText();
  parts_.soulCoins.UpdatePrestigeText();
  parts_.money.UpdateBalanceText();
}

void BonusScrap::SecretUpgradeButton() {
  SetActiveIfPresent(secretUpgradeButton, false);
  if (secretUpgradeCounter >= kClaimsPerSecretUpgrade) {
    secretUpgradeCounter = 0;
    const int remembered = secretUpgradeLevel;
    if (secretUpgradeLevel == 0) {
      secretUpgradeLevel = backupSecretUpgradeLevel;
    }
    if (secretUpgradeLevel < remembered + 1) {
      secretUpgradeLevel = remembered + 1;
      backupSecretUpgradeLevel = remembered + 1;
    }
  }
  bonusScrapCooldown = services_.clock.Now() + static_cast<float>(services_.random.Range(160, 199));
  if (coinMultiplierText != nullptr) {
    if (secretUpgradeLevel >= 2) {
      coinMultiplierText->SetActive(true);
      // Appended rather than "x" + digits, which g++ 12 at -O2 wrongly warns about (-Wrestrict).
      std::string text = "x";
      text += std::to_string(secretUpgradeLevel);
      coinMultiplierText->SetText(std::move(text));
    } else {
      coinMultiplierText->SetActive(false);
    }
  }
}

}  // namespace ss
