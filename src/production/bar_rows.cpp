// The nine bar rows as data: their images, and the item each row's sell bar sells.

#include "production/bar_rows.h"

#include "production/progress_bars.h"

namespace ss {

namespace {

#define SS_BAR_ROW(p)                                                                          \
  BarRowImages {                                                                               \
    &ProgressBars::p##InsideImage, &ProgressBars::p##OutsideImage,                             \
        &ProgressBars::p##InsideOutlineImage, &ProgressBars::p##OutsideOutlineImage,           \
        &ProgressBars::p##SellInsideImage, &ProgressBars::p##SellInsideInsideImage,            \
        &ProgressBars::p##SellOutsideImage, &ProgressBars::p##SellInsideInsideOutlineImage, #p \
  }

const std::array<BarRowImages, kBarRowCount> kRows{{
    SS_BAR_ROW(millberryProgressBar),
    SS_BAR_ROW(nuggetsProgressBar),
    SS_BAR_ROW(powderProgressBar),
    SS_BAR_ROW(millberryCoinProgressBar),
    SS_BAR_ROW(nuggetsCoinProgressBar),
    SS_BAR_ROW(powderCoinProgressBar),
    SS_BAR_ROW(millberryBarProgressBar),
    SS_BAR_ROW(nuggetsBarProgressBar),
    SS_BAR_ROW(powderBarProgressBar),
}};

#undef SS_BAR_ROW

}  // namespace

const BarRowImages& RowImages(BarRow row) {
  return kRows[Index(row)];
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
