#pragma once

// Panels: the show and hide commands of every panel, the exit prompt (with the back key) and the
// help panel. A panel is found by its element name once the scene is built; the subsystem it
// belongs to keeps its own reference to the element as well.

#include <array>
#include <cstddef>
#include <functional>

#include "core/game_services.h"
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

// Every panel, in the order the start-up hides them.
enum class Panel : int {
  ProcessingCanvas,
  BonusScrapCanvas,
  SecretUpgradeCanvas,
  OfflineEarningsCanvas,
  OfflineEarningsLoginCanvas,
  SellWiresCanvas,
  SellSwitchesCanvas,
  SellChipsCanvas,
  SellMillberryCanvas,
  SellNuggetsCanvas,
  SellPowderCanvas,
  SmeltingCoinsCanvas,
  SmeltingBarsCanvas,
  SellCopperCoinsCanvas,
  SellSilverCoinsCanvas,
  SellGoldCoinsCanvas,
  SellCopperBarsCanvas,
  SellSilverBarsCanvas,
  SellGoldBarsCanvas,
  UpgradesCanvas,
  PrestigeCanvas,
  ExitCanvas,
  HelpCanvas,
  TutorialCanvas,
  NoSoulCoinsWarningPanel,
  ActivatePrestigeWarningPanel,
};
inline constexpr std::size_t kPanelCount = 26;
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
  // refreshing the stock labels after the first six sale panels (before the smelting panels).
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
