#include "state/inventory.h"

namespace ss {

void Inventory::UpgradesCanvasShow() {
  if (upgradesCanvas != nullptr) {
    upgradesCanvas->SetDrawing(true);
  }
}

void Inventory::UpgradesCanvasHide() {
  if (upgradesCanvas != nullptr) {
    upgradesCanvas->SetDrawing(false);
  }
}

}  // namespace ss
