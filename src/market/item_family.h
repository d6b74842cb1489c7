#pragma once

// The per-item families of Inventory and Money as data, so one procedure can walk all twelve kinds
// in ItemKind order.

#include <array>

#include "core/item_kind.h"
#include "market/money.h"
#include "state/inventory.h"

namespace ss {

struct ItemFamily {
  ItemKind kind;
  double Inventory::*stock;
  Label* Inventory::*stockText;
  Label* Inventory::*endingText;
  Label* Inventory::*sellText;
  Canvas* Inventory::*sellCanvas;
  Button* Inventory::*sellMultipleButton;
  double Money::*value;
  double baseValue;
  Label* Money::*valueText;
  Label* Money::*multiValueText;
  bool Money::*autoSellBool;
};

const std::array<ItemFamily, kItemKindCount>& ItemFamilies();
inline const ItemFamily& FamilyOf(ItemKind kind) {
  return ItemFamilies()[Index(kind)];
}

}  // namespace ss
