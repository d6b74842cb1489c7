// Inventory's bonus offer and secret coin multiplier: the timer that brings the buttons up, drawing
// and showing an offer, claiming it, and the multiplier's rise.

#include <cmath>
#include <string>
#include <utility>

#include "bonus/bonus_offer.h"
#include "market/money.h"
#include "state/inventory.h"

namespace ss {

namespace {

constexpr double kBonusNetWorthFloor = 100;
constexpr int kClaimsPerSecretUpgrade = 10;

// The picture each offer code shows on the bonus panel, and the two pictures no code shows.
struct BonusPicture {
  int code;
  Element* Inventory::*picture;
};
constexpr BonusPicture kPictures[] = {
    {1, &Inventory::wiresImage},      {2, &Inventory::switchesImage},
    {3, &Inventory::chipsImage},      {4, &Inventory::millberryImage},
    {5, &Inventory::nuggetsImage},    {6, &Inventory::powderImage},
    {7, &Inventory::cashText},        {0, &Inventory::copperCoinImage},
    {0, &Inventory::silverCoinImage}, {10, &Inventory::goldCoinImage},
    {11, &Inventory::copperBarImage}, {12, &Inventory::silverBarImage},
    {13, &Inventory::goldBarImage},   {14, &Inventory::inactiveSoulCoinImage},
};

}  // namespace

void Inventory::BonusScrapTimer() {
  const double networth = money->Networth();
  if (!(networth > kBonusNetWorthFloor) || bonusScrapCooldown > services.clock.Now()) {
    return;
  }
  if (secretUpgradeCounter == kClaimsPerSecretUpgrade) {
    SetActiveIfPresent(secretUpgradeButton, true);
  } else if (std::isfinite(networth)) {
    SetActiveIfPresent(bonusScrapButton, true);
  }
}

void Inventory::BonusScrapButton() {
  SetActiveIfPresent(bonusScrapButton, false);
  bonusScrapCooldown = services.clock.Now() + static_cast<float>(services.random.Range(160, 199));
  const double networth = money->Networth();
  bonusItemInt = DrawBonusCode(networth, services.random);
  bonusItemValue = BonusBaseValue(networth, bonusItemInt, inactiveSoulCoins + activeSoulCoins);
  SellItemAmountEnding(bonusItemsText, BonusOfferAmount());
}

double Inventory::BonusOfferAmount() const {
  return BonusAmount(bonusItemInt, bonusItemValue, money->Networth());
}

void Inventory::BonusScrapCanvasShow() {
  if (bonusScrapCanvas != nullptr) {
    bonusScrapCanvas->SetDrawing(true);
  }
  for (const BonusPicture& p : kPictures) {
    SetActiveIfPresent(this->*p.picture, false);
  }
  for (const BonusPicture& p : kPictures) {
    if (p.code != 0 && p.code == bonusItemInt) {
      SetActiveIfPresent(this->*p.picture, true);
    }
  }
  // A video watched for an offer that cannot be credited would be watched for nothing.
  SetActiveIfPresent(bonusScrapWatchButton, IsCreditable(BonusOfferAmount()));
}

void Inventory::BonusScrapCanvasHide() {
  if (bonusScrapCanvas != nullptr) {
    bonusScrapCanvas->SetDrawing(false);
  }
}

void Inventory::GetBonusItems() {
  const double amount = BonusOfferAmount();
  const BonusCode* code = FindBonusCode(bonusItemInt);
  if (code == nullptr || !IsCreditable(amount)) {
    // Only a damaged save leads here (a net worth or soul-coin count that is not a finite
    // number): nothing is credited and the claim does not count.
    services.log.Log("bonus offer not credited: its amount is not a finite number of 0 or more");
    return;
  }
  switch (code->target) {
    case BonusTarget::Stock:
      Stock(code->kind) += amount;
      break;
    case BonusTarget::Cash:
      money->Balance(money->Balance() + amount);
      break;
    case BonusTarget::SoulCoins:
      inactiveSoulCoins += amount;
      break;
  }
  UpdateInventoryText();
  UpdatePrestigeText();
  money->UpdateBalanceText();
  ++secretUpgradeCounter;
}

void Inventory::SecretUpgradeButton() {
  SetActiveIfPresent(secretUpgradeButton, false);
  if (secretUpgradeCounter == kClaimsPerSecretUpgrade) {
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
  bonusScrapCooldown = services.clock.Now() + static_cast<float>(services.random.Range(160, 199));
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
