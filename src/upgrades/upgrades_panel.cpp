#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

void Inventory::UpgradesCanvasShow() {
  if (upgradesCanvas != nullptr) {
    upgradesCanvas->SetDrawing(true);
  }
  // A value of 1 is the top of the list.
  if (upgradeScrollbar != nullptr) {
    upgradeScrollbar->SetValue(1.0f);
  }
  if (upgrades != nullptr) {
    upgrades->UpgradesResetText();
  }
}

void Inventory::UpgradesCanvasHide() {
  if (upgradesCanvas != nullptr) {
    upgradesCanvas->SetDrawing(false);
  }
}

}  // namespace ss
