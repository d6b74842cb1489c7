// The bar routines: each refreshes its bar every 0.03 seconds while its flag is true, restarts it
// when the interval is over, and flips its button's colour when it starts and when it ends.

#include "production/progress_bars.h"

#include "market/money.h"
#include "production/recipes.h"
#include "production/workarea.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

constexpr float kRefreshSeconds = 0.03f;
// Colours closer than this (sum of squared channel differences) count as equal.
constexpr float kColorEpsilon = 9.9999994e-11f;

bool SameColor(const Color& a, const Color& b) {
  const float dr = a.r - b.r;
  const float dg = a.g - b.g;
  const float db = a.b - b.b;
  const float da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kColorEpsilon;
}

void SetFill(Image* image, float amount) {
  if (image != nullptr) {
    image->SetFill(amount);
  }
}

}  // namespace

void ProgressBars::ActiveColorChange(Button* button) {
  if (button == nullptr) {
    return;
  }
  const PaletteColors& colors = Colors();
  button->SetColor(SameColor(button->GetColor(), colors.toggleOn) ? colors.toggleOff
                                                                  : colors.toggleOn);
}

ProgressBars::LiveBar& ProgressBars::Live(BarKind kind, BarRow row) {
  return live_[(kind == BarKind::Sell ? kBarRowCount : 0) + Index(row)];
}

const ProgressBars::LiveBar& ProgressBars::Live(BarKind kind, BarRow row) const {
  return live_[(kind == BarKind::Sell ? kBarRowCount : 0) + Index(row)];
}

void ProgressBars::ShowProgress(BarKind kind, BarRow row, float fraction) {
  const RowImages& r = Row(row);
  if (kind == BarKind::Production) {
    SetFill(r.inside, fraction);
    SetFill(r.outside, fraction);
    SetFill(r.insideOutline, 1.0f);
    SetFill(r.outsideOutline, 1.0f);
  } else {
    SetFill(r.sellInside, fraction);
    SetFill(r.sellInsideInside, fraction);
    SetFill(r.sellOutside, fraction);
    SetFill(r.sellInsideInsideOutline, 1.0f);
    SetFill(r.insideOutline, 1.0f);
    SetFill(r.outsideOutline, 1.0f);
  }
}

Routine ProgressBars::Bar(BarKind kind, BarRow row, Button* button) {
  const bool production = kind == BarKind::Production;
  const RecipeData& recipe = RecipeOfBar(row);
  const ItemKind sold = SoldKindOf(row);
  const bool& flag = production ? workarea->*recipe.autoFlag : money->AutoSelling(sold);
  // The interval is read anew at every use, so a time upgrade shows from the next refresh; a sell
  // bar fills over the interval of the automatic sale it shows.
  auto interval = [&] { return production ? recipe.interval() : money->SellInterval(sold); };
  const GameClock& clock = services.clock;

  float waitTime = clock.Now() + interval();
  ActiveColorChange(button);
  while (flag) {
    const float now = clock.Now();
    if (now >= waitTime) {
      if (production) {
        EmptyProductionBar(row);
      } else {
        // The sell bar's restart empties the four sell images and the shared outlines.
        ClearSellBar(row);
      }
      waitTime = now + interval();
    }
    if (now <= waitTime) {
      const float length = interval();
      ShowProgress(kind, row, (length - (waitTime - now)) / length);
    }
    co_await WaitForSeconds{kRefreshSeconds};
  }
  ActiveColorChange(button);
}

Routine ProgressBars::ProductionBar(BarRow row, Button* button) {
  return Bar(BarKind::Production, row, button);
}

Routine ProgressBars::SellBar(BarRow row, Button* button) {
  return Bar(BarKind::Sell, row, button);
}

RoutineId ProgressBars::StartBar(const void* owner, BarKind kind, BarRow row, Button* button) {
  LiveBar& live = Live(kind, row);
  if (live.id != 0 && services.routines.IsRunning(live.id)) {
    // Switched off and on again within one refresh: the old routine never saw its flag fall.
    // Left alone it would keep filling the same images and flip the button once more. End it
    // here, doing what its last pass would have done to the button.
    services.routines.Stop(live.id);
    ActiveColorChange(live.button);
  }
  live.button = button;
  live.id = services.routines.Start(owner, Bar(kind, row, button));
  return live.id;
}

void ProgressBars::ResetRun() {
  for (LiveBar& live : live_) {
    // Ended here, a routine never runs its last pass, which would restore the button.
    if (live.id != 0 && services.routines.IsRunning(live.id)) {
      services.routines.Stop(live.id);
      if (live.button != nullptr) {
        live.button->SetColor(Colors().toggleOff);
      }
    }
    live = {};
  }
  for (BarRow row : kAllBarRows) {
    EmptyProductionBar(row);
    ClearSellBar(row);
  }
}

RoutineId ProgressBars::StartProductionBar(const void* owner, BarRow row, Button* button) {
  return StartBar(owner, BarKind::Production, row, button);
}

RoutineId ProgressBars::StartSellBar(const void* owner, BarRow row, Button* button) {
  return StartBar(owner, BarKind::Sell, row, button);
}

void ProgressBars::StartSellBar(ItemKind kind, Button* button) {
  if (auto row = SellBarRowOf(kind)) {
    StartSellBar(money, *row, button);
  }
}

bool ProgressBars::ProductionBarRunning(BarRow row) const {
  const LiveBar& live = Live(BarKind::Production, row);
  return live.id != 0 && services.routines.IsRunning(live.id);
}

bool ProgressBars::SellBarRunning(BarRow row) const {
  const LiveBar& live = Live(BarKind::Sell, row);
  return live.id != 0 && services.routines.IsRunning(live.id);
}

#define SS_BAR_MAKERS(prefix, Row)                     \
  Routine ProgressBars::prefix(Button* button) {       \
    return ProductionBar(BarRow::Row, button);         \
  }                                                    \
  Routine ProgressBars::prefix##Sell(Button* button) { \
    return SellBar(BarRow::Row, button);               \
  }
SS_BAR_MAKERS(millberryProgressBar, Millberry)
SS_BAR_MAKERS(nuggetsProgressBar, Nuggets)
SS_BAR_MAKERS(powderProgressBar, Powder)
SS_BAR_MAKERS(millberryCoinProgressBar, MillberryCoin)
SS_BAR_MAKERS(nuggetsCoinProgressBar, NuggetsCoin)
SS_BAR_MAKERS(powderCoinProgressBar, PowderCoin)
SS_BAR_MAKERS(millberryBarProgressBar, MillberryBar)
SS_BAR_MAKERS(nuggetsBarProgressBar, NuggetsBar)
SS_BAR_MAKERS(powderBarProgressBar, PowderBar)
#undef SS_BAR_MAKERS

void ProgressBars::EmptyProductionBar(BarRow row) {
  const RowImages& r = Row(row);
  for (auto image : {r.inside, r.outside, r.insideOutline, r.outsideOutline}) {
    SetFill(image, 0.0f);
  }
}

void ProgressBars::ClearSellBar(BarRow row) {
  const RowImages& r = Row(row);
  for (auto image : {r.sellInside, r.sellInsideInside, r.sellOutside, r.sellInsideInsideOutline,
                     r.insideOutline, r.outsideOutline}) {
    SetFill(image, 0.0f);
  }
}

void ProgressBars::ClearSellBar(ItemKind kind) {
  if (auto row = SellBarRowOf(kind)) {
    ClearSellBar(*row);
  }
}

}  // namespace ss
