/*
 * Refreshes the stock labels of drawing sale panels only; hidden ones are skipped and keep their
 * text.
 */
#include "market/sale_stock_labels.h"

namespace ss {

void ShowSaleStocks(Inventory& inventory, const SalePanels& panels) {
  for (ItemKind kind : kAllItemKinds) {
    if (panels.Showing(kind)) {
      inventory.ShowSellAmount(Inventory::kSellSlots + Index(kind), panels[kind].stockText,
                               inventory.stock[kind]);
    }
  }
}

}  // namespace ss
