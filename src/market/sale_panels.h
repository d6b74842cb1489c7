#pragma once

// The elements of the sale panels, one panel per item kind (built by the market's scene part).

#include <array>

#include "core/item_kind.h"
#include "core/view_bindings.h"

namespace ss {

struct SalePanel {
  Canvas* canvas = nullptr;
  Label* stockText = nullptr;  // "x  1,234"
  Label* valueText = nullptr;  // "Value: $1.5", the value of one unit
  Button* sellManyButton = nullptr;
  Label* sellManyValueText = nullptr;  // the value of the lot, on the sell-many button
};

class SalePanels {
 public:
  SalePanel& operator[](ItemKind kind) { return panels_[Index(kind)]; }
  const SalePanel& operator[](ItemKind kind) const { return panels_[Index(kind)]; }

  bool Showing(ItemKind kind) const {
    const Canvas* canvas = panels_[Index(kind)].canvas;
    return canvas != nullptr && canvas->Drawing();
  }

 private:
  std::array<SalePanel, kItemKindCount> panels_{};
};

}  // namespace ss
