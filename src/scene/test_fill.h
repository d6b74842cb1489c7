#pragma once

#include "scene/scene.h"

namespace ss {

// Fills the stock and the active soul coins, then sets the cash, for testing
// ("Inventory.TestFillInventory").
void TestFill(Scene& scene);

}  // namespace ss
