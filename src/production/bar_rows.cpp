// The nine bar rows as data: their images, and the clearing operations over them.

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

void Fill(ProgressBars& bars, Image* ProgressBars::*image, float amount) {
  if (Image* img = bars.*image) {
    img->SetFill(amount);
  }
}

}  // namespace

const BarRowImages& RowImages(BarRow row) {
  return kRows[Index(row)];
}

std::optional<BarRow> SellBarRowOf(ItemKind kind) {
  if (IsScrapItem(kind)) {
    return std::nullopt;
  }
  return static_cast<BarRow>(Index(kind) - 3);
}

ItemKind SoldKindOf(BarRow row) {
  return kAllItemKinds[Index(row) + 3];
}

void ProgressBars::EmptyProductionBar(BarRow row) {
  const BarRowImages& r = RowImages(row);
  for (auto image : {r.inside, r.outside, r.insideOutline, r.outsideOutline}) {
    Fill(*this, image, 0.0f);
  }
}

void ProgressBars::ClearSellBar(BarRow row) {
  const BarRowImages& r = RowImages(row);
  for (auto image : {r.sellInside, r.sellInsideInside, r.sellOutside, r.sellInsideInsideOutline,
                     r.insideOutline, r.outsideOutline}) {
    Fill(*this, image, 0.0f);
  }
}

void ProgressBars::ClearSellBar(ItemKind kind) {
  if (auto row = SellBarRowOf(kind)) {
    ClearSellBar(*row);
  }
}

}  // namespace ss
