#include "views/panels.h"

#include "state/inventory.h"

namespace ss {

namespace {

using K = PanelKind;
using S = OnShow;

#define SS_PANEL(Stem, element, kind, onShow)                                   \
  PanelRow {                                                                    \
    element, "Inventory." #Stem "Show", "Inventory." #Stem "Hide", kind, onShow \
  }

// The panels that are not sale panels, in their order. The command names are written whole
// ("Inventory.ProcessingCanvasShow") by the macro from the stem, next to the element they switch.
constexpr PanelRow kFixedRows[] = {
    SS_PANEL(ProcessingCanvas, "processingCanvas", K::Canvas, S::Nothing),
    SS_PANEL(BonusScrapCanvas, "bonusScrapCanvas", K::Canvas, S::Own),
    SS_PANEL(SecretUpgradeCanvas, "secretUpgradeCanvas", K::Canvas, S::Nothing),
    SS_PANEL(OfflineEarningsCanvas, "offlineEarningsCanvas", K::Canvas, S::Nothing),
    SS_PANEL(OfflineEarningsLoginCanvas, "offlineEarningsLoginCanvas", K::Canvas, S::Nothing),
    SS_PANEL(SmeltingCoinsCanvas, "smeltingCoinsCanvas", K::Canvas, S::RefreshStock),
    SS_PANEL(SmeltingBarsCanvas, "smeltingBarsCanvas", K::Canvas, S::RefreshStock),
    SS_PANEL(UpgradesCanvas, "upgradesCanvas", K::Canvas, S::Own),
    SS_PANEL(PrestigeCanvas, "prestigeCanvas", K::Canvas, S::Nothing),
    SS_PANEL(ExitCanvas, "exitCanvas", K::Canvas, S::Own),
    SS_PANEL(HelpCanvas, "helpCanvas", K::Canvas, S::Own),
    SS_PANEL(TutorialCanvas, "tutorialCanvas", K::Element, S::Nothing),
    SS_PANEL(NoSoulCoinsWarningPanel, "noSoulCoinsWarningPanel", K::Element, S::Nothing),
    SS_PANEL(ActivatePrestigeWarningPanel, "activatePrestigeWarningPanel", K::Element, S::Nothing),
};
static_assert(std::size(kFixedRows) + kItemKindCount == kPanelCount,
              "kFixedRows: every Panel but the sale panels needs one row");

// The fixed rows in order, with each kind's sale panel (from its item row) at SalePanelOf(kind).
constexpr std::array<PanelRow, kPanelCount> kRows = [] {
  std::array<PanelRow, kPanelCount> rows{};
  std::array<bool, kPanelCount> sale{};
  for (const ItemRow& item : kItemRows) {
    const auto at = static_cast<std::size_t>(SalePanelOf(item.kind));
    rows[at] = {item.panel, item.showPanel, item.hidePanel, K::Canvas, S::RefreshStock};
    sale[at] = true;
  }
  std::size_t next = 0;
  for (std::size_t i = 0; i < kPanelCount; ++i) {
    if (!sale[i]) {
      rows[i] = kFixedRows[next++];
    }
  }
  return rows;
}();

#undef SS_PANEL

void SetShowing(Element* panel, PanelKind kind, bool showing) {
  if (kind == PanelKind::Canvas) {
    SetDrawingIfPresent(panel, showing);
  } else {
    SetActiveIfPresent(panel, showing);
  }
}

}  // namespace

const std::array<PanelRow, kPanelCount>& PanelRows() {
  return kRows;
}

void Panels::Collect(const ViewBindings& view) {
  for (std::size_t i = 0; i < kPanelCount; ++i) {
    elements_[i] = view.Find(kRows[i].element);
  }
}

void Panels::Show(Panel panel) {
  const PanelRow& row = RowOf(panel);
  SetShowing(Find(panel), row.kind, true);
  // The processing panel does not refresh on showing: the production labels follow every stock
  // change anyway.
  if (row.onShow == OnShow::RefreshStock) {
    inventory->UpdateInventoryText();
  }
}

void Panels::Hide(Panel panel) {
  SetShowing(Find(panel), RowOf(panel).kind, false);
}

void Panels::HideAtStart() {
  for (std::size_t i = 0; i < kPanelCount; ++i) {
    const auto panel = static_cast<Panel>(i);
    if (panel == Panel::ExitCanvas) {
      ExitCanvasHide();
    } else if (panel == Panel::HelpCanvas) {
      HelpCanvasHide();
    } else if (panel != Panel::TutorialCanvas && panel != Panel::OfflineEarningsLoginCanvas) {
      // The tutorial hides its own panel when it starts; the load decides about the login panel.
      Hide(panel);
    }
    if (static_cast<std::size_t>(panel) + 1 ==
        static_cast<std::size_t>(Panel::SmeltingCoinsCanvas)) {
      inventory->UpdateInventoryText();
    }
  }
}

void Panels::ExitCanvasShow() {
  SetShowing(Find(Panel::ExitCanvas), PanelKind::Canvas, true);
  exitCanvasBool = true;
}

void Panels::ExitCanvasHide() {
  SetShowing(Find(Panel::ExitCanvas), PanelKind::Canvas, false);
  exitCanvasBool = false;
}

void Panels::HelpCanvasShow() {
  SetShowing(Find(Panel::HelpCanvas), PanelKind::Canvas, true);
  SetActiveIfPresent(helpButton, false);
}

void Panels::HelpCanvasHide() {
  SetShowing(Find(Panel::HelpCanvas), PanelKind::Canvas, false);
  SetActiveIfPresent(helpButton, true);
}

void Panels::Exit() {
  services.app.Quit();
}

void Panels::Update() {
  if (services.input.backKeyDown) {
    if (exitCanvasBool) {
      ExitCanvasHide();
    } else if (!closeTopPanel || !closeTopPanel()) {
      // Only from the main screen: over a panel, Back closes that panel.
      ExitCanvasShow();
    }
  }
}

}  // namespace ss
