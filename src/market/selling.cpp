// Selling one unit and selling many at once: the rule (sale_rule.cpp) decides and moves stock and
// cash, and PresentSale shows what it did.

#include "market/money.h"
#include "state/inventory.h"
#include "stats/statistics.h"

namespace ss {

void Money::SellSingle(ItemKind kind) {
  const Sale sale = SellOne(inventory->stock, kind, Value(kind), balance);
  if (sale.Sold()) {
    PresentSale(sale);
    return;
  }
  // An empty stock is also how automatic selling learns to stop: the switch goes off even when it
  // already was, and the kind's sell bar (if it has one) is emptied.
  AutoSelling(kind) = false;
  if (sellBars != nullptr) {
    sellBars->ClearSellBar(kind);
  }
}

void Money::SellMultiple(ItemKind kind) {
  if (!IsScrapItem(kind)) {
    SetUpSellMany(kind);
  }
  // Scrap items keep the amount of the panel's opening; the others the one just set up.
  const Sale sale = SellMany(inventory->stock, kind, Value(kind), sellMultipleItemAmount, balance);
  if (sale.Sold()) {
    PresentSale(sale);
  }
  // Also after a sale that found nothing to sell: a scrap item's button offered at an earlier
  // set-up would otherwise stay up over an empty stock.
  SetUpSellMany(kind);
}

void Money::PresentSale(const Sale& sale) {
  inventory->UpdateInventoryText();
  if (statistics != nullptr) {
    statistics->CountSale(sale.kind, sale.amount, sale.value);
  }
  UpdateBalanceText();
}

}  // namespace ss
