#pragma once

// Panels: the show and hide commands of every panel, the exit prompt (with the back key) and the
// help panel. A panel is found by its element name once the scene is built; the subsystem it
// belongs to keeps its own reference to the element as well.

#include <array>
#include <cstddef>
#include <functional>

#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/view_bindings.h"

namespace ss {

class Inventory;

// How a panel shows: a canvas panel switches its drawing, an element panel its activity.
enum class PanelKind { Canvas, Element };
// What showing also does: refresh the stock labels, nothing, or what its own subsystem does
// (which then defines both commands itself).
enum class OnShow { Nothing, RefreshStock, Own };

struct PanelRow {
  const char* element;  // "processingCanvas"
  const char* show;     // "Inventory.ProcessingCanvasShow"
  const char* hide;     // "Inventory.ProcessingCanvasHide"
  PanelKind kind;
  OnShow onShow;
};

// The sale panels of the kinds that are not smelted come before the smelting panels, those of
// the smelted kinds (coins and bars) after them; the kinds are ordered so, and so are the panels.
constexpr bool IsSmelted(const ItemRow& row) {
  return row.sellTime == SellTime::Coins || row.sellTime == SellTime::Bars;
}
inline constexpr std::size_t kUnsmeltedKindCount = [] {
  std::size_t count = 0;
  for (const ItemRow& row : kItemRows) {
    count += IsSmelted(row) ? 0 : 1;
  }
  return count;
}();
static_assert(
    [] {
      for (std::size_t i = 0; i < kItemKindCount; ++i) {
        if (IsSmelted(kItemRows[i]) != (i >= kUnsmeltedKindCount)) {
          return false;
        }
      }
      return true;
    }(),
    "kItemRows: the smelted kinds (a .sellTime of Coins or Bars) come after all the others");

// Every panel, in the order the start-up hides them. The sale panels have no names here: each
// kind's is SalePanelOf(kind), its element and commands come from its item row.
enum class Panel : int {
  ProcessingCanvas,
  BonusScrapCanvas,
  SecretUpgradeCanvas,
  OfflineEarningsCanvas,
  OfflineEarningsLoginCanvas,
  FirstSalePanel,
  SmeltingCoinsCanvas = FirstSalePanel + static_cast<int>(kUnsmeltedKindCount),
  SmeltingBarsCanvas,
  UpgradesCanvas = SmeltingBarsCanvas + 1 + static_cast<int>(kItemKindCount - kUnsmeltedKindCount),
  PrestigeCanvas,
  ExitCanvas,
  HelpCanvas,
  TutorialCanvas,
  NoSoulCoinsWarningPanel,
  ActivatePrestigeWarningPanel,
  // Not a panel: one past the last.
  End,
};
inline constexpr std::size_t kPanelCount = static_cast<std::size_t>(Panel::End);

// The sale panel of a kind.
constexpr Panel SalePanelOf(ItemKind kind) {
  const int offset = static_cast<int>(Index(kind));
  return Index(kind) < kUnsmeltedKindCount
             ? static_cast<Panel>(static_cast<int>(Panel::FirstSalePanel) + offset)
             : static_cast<Panel>(static_cast<int>(Panel::SmeltingBarsCanvas) + 1 + offset -
                                  static_cast<int>(kUnsmeltedKindCount));
}

const std::array<PanelRow, kPanelCount>& PanelRows();
inline const PanelRow& RowOf(Panel panel) {
  return PanelRows()[static_cast<std::size_t>(panel)];
}

class Panels {
 public:
  explicit Panels(GameServices& services) : services(services) {}

  // --- References (from the scene) ---
  Inventory* inventory = nullptr;  // its stock labels, refreshed when a sale panel shows
  // Closes the topmost panel for the back key; false when none shows (from the scene).
  std::function<bool()> closeTopPanel;

  // --- State ---
  bool exitCanvasBool = false;  // whether the exit prompt shows

  // --- Elements (from the scene) ---
  Button* helpButton = nullptr;

  // Finds every panel by its element name, once the scene is built.
  void Collect(const ViewBindings& view);
  Element* Find(Panel panel) const { return elements_[static_cast<std::size_t>(panel)]; }

  // Shows or hides the panel as its row says (a panel that was not built is left alone).
  void Show(Panel panel);
  void Hide(Panel panel);
  // The start-up hides every panel in row order but the tutorial's and the offline login's,
  // refreshing the stock labels after the sale panels that come before the smelting panels.
  void HideAtStart();

  // The exit prompt also records that it shows; the help panel hides helpButton while it shows.
  void ExitCanvasShow();
  void ExitCanvasHide();
  void HelpCanvasShow();
  void HelpCanvasHide();
  // Quits the application.
  void Exit();
  // Every frame: the back key closes the exit prompt when it shows, else the topmost panel, and
  // opens the exit prompt from the main screen only.
  void Update();

  GameServices& services;

 private:
  std::array<Element*, kPanelCount> elements_{};
};

}  // namespace ss
