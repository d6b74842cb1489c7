#pragma once

// The rule of a sale: what it takes from the stock and pays into cash, or why it sells nothing.
// It writes no label and counts nothing; Money presents the outcome.

#include "core/item_kind.h"
#include "state/item_stock.h"

namespace ss {

enum class SaleRefusal {
  None,
  EmptyStock,      // the stock is 0 or less
  NothingOffered,  // a sell-many whose recorded amount is 0 (or not a number)
};

struct Sale {
  ItemKind kind;
  double amount = 0;  // units sold
  double value = 0;   // cash paid for them
  SaleRefusal refusal = SaleRefusal::None;

  bool Sold() const { return refusal == SaleRefusal::None; }
};

// One unit at `unitValue`.
Sale SellOne(ItemStock& stock, ItemKind kind, double unitValue, double& cash);
// `offered` units at `unitValue`, limited to the stock.
Sale SellMany(ItemStock& stock, ItemKind kind, double unitValue, double offered, double& cash);

}  // namespace ss
