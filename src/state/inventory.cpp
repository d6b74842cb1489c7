#include "state/inventory.h"

#include "market/item_family.h"
#include "market/money.h"
#include "upgrades/upgrades.h"

namespace ss {

Inventory::Inventory(GameServices& services) : services(services) {}

void Inventory::SecretUpgradeLevel(int value) {
  if (secretUpgradeLevel == 0) {
    secretUpgradeLevel = backupSecretUpgradeLevel;
  }
  if (secretUpgradeLevel < value) {
    secretUpgradeLevel = value;
    backupSecretUpgradeLevel = value;
  }
}

double& Inventory::Stock(ItemKind kind) {
  return this->*FamilyOf(kind).stock;
}
double Inventory::Stock(ItemKind kind) const {
  return this->*FamilyOf(kind).stock;
}

void Inventory::Awake() {
  services.app.SetTargetFrameRate(60);
}

void Inventory::Start() {
  SetSoulCoinsTotalBonusPercent();
  // The first offer, then the wait before the first button; a counter saved at ten claims becomes
  // the multiplier's rise here.
  BonusScrapButton();
  SecretUpgradeButton();
  UpdateOfflineEarningsText();
}

void Inventory::StartAfterYields() {
  SetAllNewImageSteps();
  SetAllImages();
  StartSetClubRankImage();
}

void Inventory::Update() {
  BonusScrapTimer();
}

void Inventory::TestFillInventory() {
  electricalWires = 1100;
  switches = 1230;
  computerChips = 30;
  millberryCopper = 280;
  silverNuggets = 9800;
  goldPowder = 3490;
  copperCoins = 1230;
  silverCoins = 49;
  goldCoins = 10;
  copperBars = 75;
  silverBars = 200;
  goldBars = 10;
  activeSoulCoins = 1234;
  money->balance = 58721;
}

void Inventory::SetSoulCoinsTotalBonusPercent() {
  if (activeSoulCoins > 0) {
    soulCoinsTotalBonusPercent =
        activeSoulCoins * (static_cast<double>(upgrades->PrestigeUpgradeLevel()) + 10.0);
  } else {
    soulCoinsTotalBonusPercent = 0;
  }
}

}  // namespace ss
