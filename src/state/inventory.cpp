/*
 * Sets the app's target frame rate and overwrites the stock with fixed test amounts; the fill does
 * not itself call UpdateInventoryText, so stock labels keep their old texts until that runs.
 */
#include "state/inventory.h"

#include "state/soul_coin_balance.h"

namespace ss {

Inventory::Inventory(GameServices& services) : services(services) {}

void Inventory::Awake() {
  services.app.SetTargetFrameRate(60);
}

void Inventory::TestFillInventory() {
  stock[ItemKind::ElectricalWires] = 1100;
  stock[ItemKind::Switches] = 1230;
  stock[ItemKind::ComputerChips] = 30;
  stock[ItemKind::MillberryCopper] = 280;
  stock[ItemKind::SilverNuggets] = 9800;
  stock[ItemKind::GoldPowder] = 3490;
  stock[ItemKind::CopperCoins] = 1230;
  stock[ItemKind::SilverCoins] = 49;
  stock[ItemKind::GoldCoins] = 10;
  stock[ItemKind::CopperBars] = 75;
  stock[ItemKind::SilverBars] = 200;
  stock[ItemKind::GoldBars] = 10;
  // The pointer starts null, and without it only the stock is filled.
  if (soulCoins != nullptr) {
    soulCoins->ActiveSoulCoins(1234);
  }
}

}  // namespace ss
