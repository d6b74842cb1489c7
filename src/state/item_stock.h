#pragma once

// The stock of every item kind, and the labels that show it outside the sale panels (the main
// screen's scrap rows and the recipe cards; the part that shows a kind's stock sets them).

#include <array>

#include "core/item_kind.h"
#include "core/view_bindings.h"

namespace ss {

class ItemStock {
 public:
  double& operator[](ItemKind kind) { return amounts_[Index(kind)]; }
  double operator[](ItemKind kind) const { return amounts_[Index(kind)]; }

  // The kind's stock label and the label of its amount's ending ("Million"); nullptr until set.
  std::array<Label*, kItemKindCount> amountTexts{};
  std::array<Label*, kItemKindCount> endingTexts{};

 private:
  std::array<double, kItemKindCount> amounts_{};
};

}  // namespace ss
