#include "upgrades/upgrades.h"

namespace ss {

void Upgrades::UpgradesCanvasShow() {
  if (upgradesCanvas != nullptr) {
    upgradesCanvas->SetDrawing(true);
  }
  // A value of 1 is the top of the list.
  if (upgradeScrollbar != nullptr) {
    upgradeScrollbar->SetValue(1.0f);
  }
  UpgradesResetText();
}

void Upgrades::UpgradesCanvasHide() {
  if (upgradesCanvas != nullptr) {
    upgradesCanvas->SetDrawing(false);
  }
}

}  // namespace ss
