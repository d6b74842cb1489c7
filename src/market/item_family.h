#pragma once

// The per-item families of Inventory and Money as data, so one procedure can walk all twelve kinds
// in ItemKind order. Every per-kind fact (stock, labels, panels, base sale value, sell interval)
// is written here once.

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
  // Seconds between automatic sales (and the length of the sell bar): one second for the scrap
  // items, the current time of the sell-time line of their kind for the others.
  float (*sellInterval)();
};

const std::array<ItemFamily, kItemKindCount>& ItemFamilies();
inline const ItemFamily& FamilyOf(ItemKind kind) {
  return ItemFamilies()[Index(kind)];
}

}  // namespace ss
