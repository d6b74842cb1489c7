#pragma once

#include "production/production_cards.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

// Each recipe card's output stock and input stock against need (a step of the stock refresh).
// They are kept current whether or not their panel shows, so a panel never opens on empty or old
// figures (and its cards do not change size under the finger).
void ShowRecipeStocks(Inventory& inventory, const ProductionCards& cards, const Upgrades& upgrades);

}  // namespace ss
