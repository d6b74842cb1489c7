#include "market/money.h"

#include "market/item_family.h"

namespace ss {

Money::Money(GameServices& services) : services(services) {
  for (const ItemFamily& f : ItemFamilies()) {
    this->*f.value = f.baseValue;
  }
}

double& Money::Value(ItemKind kind) {
  return this->*FamilyOf(kind).value;
}
double Money::Value(ItemKind kind) const {
  return this->*FamilyOf(kind).value;
}

void Money::Start() {
  UpdateBalanceText();
  SetValues();
}

void Money::Update() {
  if (balanceTextPending && nextBalanceUpdateTime <= services.clock.Now()) {
    UpdateBalanceText();
  }
  if (nextNetworthUpdateTime <= services.clock.Now()) {
    nextNetworthUpdateTime = services.clock.Now() + 3.0f;
    SetNetWorth();
  }
}

}  // namespace ss
