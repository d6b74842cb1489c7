// The nine bar rows as data: their image names, and the item each row's sell bar sells.

#include "production/bar_rows.h"

#include "production/progress_bars.h"

namespace ss {

namespace {

constexpr std::array<const char*, kBarRowCount> kPrefixes{
    "millberryProgressBar",     "nuggetsProgressBar",     "powderProgressBar",
    "millberryCoinProgressBar", "nuggetsCoinProgressBar", "powderCoinProgressBar",
    "millberryBarProgressBar",  "nuggetsBarProgressBar",  "powderBarProgressBar",
};

}  // namespace

const char* RowPrefix(BarRow row) {
  return kPrefixes[static_cast<size_t>(Index(row))];
}

std::optional<BarRow> SellBarRowOf(ItemKind kind) {
  // The rows follow the kinds with a sell bar, in kind order from Millberry Copper.
  if (!HasSellBar(kind) || Index(kind) - 3 >= static_cast<std::size_t>(kBarRowCount)) {
    return std::nullopt;
  }
  return static_cast<BarRow>(Index(kind) - 3);
}

ItemKind SoldKindOf(BarRow row) {
  return kAllItemKinds[Index(row) + 3];
}

}  // namespace ss
