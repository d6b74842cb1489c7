#pragma once

#include "market/sale_panels.h"
#include "state/inventory.h"

namespace ss {

// The stock label of every sale panel that shows (a step of the stock refresh).
void ShowSaleStocks(Inventory& inventory, const SalePanels& panels);

}  // namespace ss
