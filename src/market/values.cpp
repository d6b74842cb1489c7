#include <cmath>

#include "core/saturating.h"
#include "market/money.h"
#include "state/inventory.h"
#include "state/soul_coin_balance.h"

namespace ss {

namespace {

// Two decimals, halves to the even neighbour; magnitudes from 1e16 on are left as they are.
double RoundCents(double amount) {
  if (!(std::fabs(amount) < 1e16)) {
    return amount;
  }
  return std::nearbyint(amount * 100.0) / 100.0;
}

}  // namespace

void Money::SetValues() {
  if (soulCoins != nullptr && soulCoins->ActiveSoulCoins() > 0) {
    const double factor = soulCoins->SoulCoinsTotalBonusPercent() / 100.0 + 1.0;
    for (const ItemRow& row : kItemRows) {
      Value(row.kind) = SaturatingMultiply(factor, row.baseValue);
    }
  }
  for (const ItemRow& row : kItemRows) {
    inventory->MultiValueItemAmountEnding("Value: $", salePanels[row.kind].valueText,
                                          Value(row.kind));
  }
}

void Money::UpdateBalanceText() {
  if (nextBalanceUpdateTime > services.clock.Now()) {
    // Dropping the change would leave the label wrong until the next one; it catches up instead.
    balanceTextPending = true;
    return;
  }
  balanceTextPending = false;
  nextBalanceUpdateTime = services.clock.Now() + 0.2f;
  balance = RoundCents(balance);
  inventory->LongItemAmountEnding("Cash: $", balanceText, balance);
}

double Money::CountNetWorth() const {
  double total = 0;
  for (const ItemRow& row : kItemRows) {
    total = SaturatingAdd(total, SaturatingMultiply(inventory->stock[row.kind], Value(row.kind)));
  }
  total = SaturatingAdd(total, balance);
  return RoundCents(total);
}

void Money::SetNetWorth() {
  networth = CountNetWorth();
  inventory->LongItemAmountEnding("Networth: $", netWorthText, networth);
}

}  // namespace ss
