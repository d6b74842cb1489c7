/*
 * Fills the inventory first, then overwrites the cash balance.
 */
#include "scene/test_fill.h"

namespace ss {

void TestFill(Scene& scene) {
  scene.inventory.TestFillInventory();
  scene.money.balance = 58721;
}

}  // namespace ss
