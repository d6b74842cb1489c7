/*
 * Gives the kinds their starting sale values and lets Update pace the labels: held-back cash when
 * its window ends, net worth three seconds apart.
 */
#include "market/money.h"

namespace ss {

Money::Money(GameServices& services) : services(services) {
  ResetToBaseValues();
}

void Money::ResetToBaseValues() {
  for (const ItemRow& row : kItemRows) {
    values_[Index(row.kind)] = row.baseValue;
  }
}

float Money::SellInterval(ItemKind kind) const {
  const SellTime time = RowOf(kind).sellTime;
  if (time == SellTime::OneSecond || sellSeconds == nullptr) {
    return 1.0f;
  }
  return sellSeconds(time);
}

void Money::Start() {
  UpdateBalanceText();
  SetValues();
}

void Money::Update() {
  // Without the pending flag an unchanged balance would be written again every 0.2 seconds.
  if (balanceTextPending && nextBalanceUpdateTime <= services.clock.Now()) {
    UpdateBalanceText();
  }
  if (nextNetworthUpdateTime <= services.clock.Now()) {
    nextNetworthUpdateTime = services.clock.Now() + 3.0f;
    SetNetWorth();
  }
}

}  // namespace ss
