#include "market/sale_rule.h"

#include <algorithm>

#include "core/saturating.h"

namespace ss {

Sale SellOne(ItemStock& stock, ItemKind kind, double unitValue, double& cash) {
  if (!(stock[kind] > 0)) {
    return Sale{.kind = kind, .refusal = SaleRefusal::EmptyStock};
  }
  stock[kind] -= 1;
  cash = SaturatingAdd(cash, unitValue);
  return Sale{.kind = kind, .amount = 1, .value = unitValue};
}

Sale SellMany(ItemStock& stock, ItemKind kind, double unitValue, double offered, double& cash) {
  if (!(stock[kind] > 0)) {
    return Sale{.kind = kind, .refusal = SaleRefusal::EmptyStock};
  }
  // The recorded amount may be older than the stock (a panel opened earlier, or a refresh that
  // found 10,000 or fewer units and kept the previous amount). Selling more than is left would
  // leave a negative stock paid in cash, so the sale is limited to the stock.
  const double amount = std::min(offered, stock[kind]);
  if (!(amount > 0)) {
    return Sale{.kind = kind, .refusal = SaleRefusal::NothingOffered};
  }
  stock[kind] -= amount;
  const double value = SaturatingMultiply(unitValue, amount);
  cash = SaturatingAdd(cash, value);
  return Sale{.kind = kind, .amount = amount, .value = value};
}

}  // namespace ss
