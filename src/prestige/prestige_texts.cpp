#include "state/inventory.h"

namespace ss {

// The soul-coin figures and labels are not built yet; the bonus percent is already current.
void Inventory::UpdatePrestigeText() {
  SetSoulCoinsTotalBonusPercent();
}

}  // namespace ss
