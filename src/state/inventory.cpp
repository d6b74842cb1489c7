#include "state/inventory.h"

#include "market/item_family.h"
#include "market/money.h"
#include "state/soul_coin_balance.h"
#include "upgrades/upgrades.h"

namespace ss {

Inventory::Inventory(GameServices& services) : services(services) {}

double& Inventory::Stock(ItemKind kind) {
  return this->*FamilyOf(kind).stock;
}
double Inventory::Stock(ItemKind kind) const {
  return this->*FamilyOf(kind).stock;
}

void Inventory::Awake() {
  services.app.SetTargetFrameRate(60);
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
  if (soulCoins != nullptr) {
    soulCoins->ActiveSoulCoins(1234);
  }
  money->balance = 58721;
}

}  // namespace ss
