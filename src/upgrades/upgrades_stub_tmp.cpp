/*
 * Inert bodies for Upgrades operations: no line has a next price, and buying or refreshing changes
 * nothing.
 */
#include "upgrades/upgrades.h"

namespace ss {

void Upgrades::PowderUpgradeSetPrice() {}
void Upgrades::GoldBarMaterialUpgradeSetPrice() {}
void Upgrades::prestigeUpgradeSetPrice() {}
// The line is ignored, so a write through this reference changes the level read for every line.
int& Upgrades::Level(UpgradeLine) {
  return tapUpgradeLevel;
}
int Upgrades::Level(UpgradeLine) const {
  return tapUpgradeLevel;
}
int Upgrades::TopLevel(UpgradeLine) const {
  return 0;
}
std::optional<double> Upgrades::NextPrice(UpgradeLine) const {
  return std::nullopt;
}
void Upgrades::Buy(UpgradeLine) {}
void Upgrades::SetText(UpgradeLine) {}
void Upgrades::UpgradesResetText() {}

}  // namespace ss
