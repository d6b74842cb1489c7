#pragma once

// ProgressBars: the images of the eighteen progress bars (a production bar per recipe, a sell bar
// per processed item, in nine rows), the two clearing operations, and the timed routines that fill
// a bar while its recipe is produced or its item sold automatically. It does nothing at start-up
// or per frame.

#include <array>
#include <optional>

#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/palette.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"
#include "market/sell_bars.h"

namespace ss {

class Workarea;
class Money;

// The nine rows, each pairing a recipe's production bar with the sell bar of the item it makes.
enum class BarRow : int {
  Millberry,      // ProcessWires / Millberry Copper
  Nuggets,        // ProcessSwitches / Silver Nuggets
  Powder,         // ProcessChips / Gold Powder
  MillberryCoin,  // SmeltMillberryCoin / Copper Coins
  NuggetsCoin,    // SmeltNuggetsCoin / Silver Coins
  PowderCoin,     // SmeltPowderCoin / Gold Coins
  MillberryBar,   // SmeltMillberryBar / Copper Bars
  NuggetsBar,     // SmeltNuggetsBar / Silver Bars
  PowderBar,      // SmeltPowderBar / Gold Bars
};
inline constexpr int kBarRowCount = 9;
inline constexpr std::array<BarRow, kBarRowCount> kAllBarRows{
    BarRow::Millberry,     BarRow::Nuggets,     BarRow::Powder,
    BarRow::MillberryCoin, BarRow::NuggetsCoin, BarRow::PowderCoin,
    BarRow::MillberryBar,  BarRow::NuggetsBar,  BarRow::PowderBar};
constexpr int Index(BarRow row) {
  return static_cast<int>(row);
}

// The row whose sell bar shows the kind; scrap items have no sell bar.
std::optional<BarRow> SellBarRowOf(ItemKind kind);
// The kind a row's sell bar sells (Millberry Copper … Gold Bars).
ItemKind SoldKindOf(BarRow row);

// The standard palette's tint of a control whose bar runs (the palette in use: Colors()).
inline constexpr Color kActiveColor = kToggleOnGreen;

class ProgressBars final : public SellBars {
 public:
  explicit ProgressBars(GameServices& services) : services(services) {}

  // --- References (from the scene) ---
  Workarea* workarea = nullptr;
  Money* money = nullptr;

  // --- The 72 images (from the scene), eight per row ---
  // Each named by its row's prefix and its ending ("millberryProgressBar" + "InsideImage"; the
  // endings in kBarImageSlots, bar_rows.h).
  struct RowImages {
    Image* inside = nullptr;                   // InsideImage
    Image* outside = nullptr;                  // OutsideImage
    Image* insideOutline = nullptr;            // InsideOutlineImage
    Image* outsideOutline = nullptr;           // OutsideOutlineImage
    Image* sellInside = nullptr;               // SellInsideImage
    Image* sellInsideInside = nullptr;         // SellInsideInsideImage
    Image* sellOutside = nullptr;              // SellOutsideImage
    Image* sellInsideInsideOutline = nullptr;  // SellInsideInsideOutlineImage
  };
  std::array<RowImages, kBarRowCount> rows{};
  RowImages& Row(BarRow row) { return rows[static_cast<size_t>(Index(row))]; }
  const RowImages& Row(BarRow row) const { return rows[static_cast<size_t>(Index(row))]; }

  // --- Clearing ---
  // Sets the row's four production images (Inside, Outside and both outlines) to 0.
  void EmptyProductionBar(BarRow row);
  // Sets the row's four sell images and its two production outlines to 0.
  void ClearSellBar(BarRow row);
  // The same for the kind's sell bar; scrap items have none, so nothing happens for them.
  void ClearSellBar(ItemKind kind) override;
  // Starts the kind's sell bar on Money (a kind without one starts nothing).
  void StartSellBar(ItemKind kind, Button* button) override;

  // A new run (Prestige): every bar routine ended at once with its button back to white, and all
  // 72 images empty.
  void ResetRun();

  // Flips the button's image between the active colour and white.
  void ActiveColorChange(Button* button);

  // --- Bar routines: each returns a new routine for the caller to start on its scheduler ---
  // Production bars, filled while Workarea's automatic flag of the recipe is true.
  Routine millberryProgressBar(Button* button);
  Routine nuggetsProgressBar(Button* button);
  Routine powderProgressBar(Button* button);
  Routine millberryCoinProgressBar(Button* button);
  Routine nuggetsCoinProgressBar(Button* button);
  Routine powderCoinProgressBar(Button* button);
  Routine millberryBarProgressBar(Button* button);
  Routine nuggetsBarProgressBar(Button* button);
  Routine powderBarProgressBar(Button* button);
  // Sell bars, filled while Money's automatic-selling flag of the item is true.
  Routine millberryProgressBarSell(Button* button);
  Routine nuggetsProgressBarSell(Button* button);
  Routine powderProgressBarSell(Button* button);
  Routine millberryCoinProgressBarSell(Button* button);
  Routine nuggetsCoinProgressBarSell(Button* button);
  Routine powderCoinProgressBarSell(Button* button);
  Routine millberryBarProgressBarSell(Button* button);
  Routine nuggetsBarProgressBarSell(Button* button);
  Routine powderBarProgressBarSell(Button* button);

  // The routine procedures behind the eighteen makers.
  Routine ProductionBar(BarRow row, Button* button);
  Routine SellBar(BarRow row, Button* button);

  // Start the row's bar routine on `owner`, keeping at most one per bar: a routine of the same bar
  // that has not yet seen its flag fall is ended first, and its button restored, so the button
  // ends up showing the active colour exactly while the one bar runs.
  RoutineId StartProductionBar(const void* owner, BarRow row, Button* button);
  RoutineId StartSellBar(const void* owner, BarRow row, Button* button);
  // Whether a bar routine of the row started through the two operations above is alive.
  bool ProductionBarRunning(BarRow row) const;
  bool SellBarRunning(BarRow row) const;

  GameServices& services;

 private:
  enum class BarKind { Production, Sell };
  struct LiveBar {
    RoutineId id = 0;
    Button* button = nullptr;
  };
  RoutineId StartBar(const void* owner, BarKind kind, BarRow row, Button* button);
  Routine Bar(BarKind kind, BarRow row, Button* button);
  void ShowProgress(BarKind kind, BarRow row, float fraction);
  LiveBar& Live(BarKind kind, BarRow row);
  const LiveBar& Live(BarKind kind, BarRow row) const;

  std::array<LiveBar, 2 * kBarRowCount> live_{};
};

}  // namespace ss
