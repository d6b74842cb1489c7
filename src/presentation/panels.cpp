#include "state/inventory.h"

namespace ss {

namespace {

enum class PanelKind { CanvasPanel, ElementPanel };
enum class OnShow { Nothing, RefreshStock };

void SetShowing(Element* panel, PanelKind kind, bool showing) {
  if (panel == nullptr) {
    return;
  }
  if (kind == PanelKind::CanvasPanel) {
    panel->SetDrawing(showing);
  } else {
    panel->SetActive(showing);
  }
}

}  // namespace

// Plain panels: switch the panel, and refresh the stock texts after showing where the panel shows
// stock. The processing panel deliberately does not refresh: it keeps the values of the last stock
// change until the next one.
#define SS_PLAIN_PANEL(Stem, field, kind, onShow) \
  void Inventory::Stem##Show() {                  \
    SetShowing(field, PanelKind::kind, true);     \
    if (OnShow::onShow == OnShow::RefreshStock) { \
      UpdateInventoryText();                      \
    }                                             \
  }                                               \
  void Inventory::Stem##Hide() {                  \
    SetShowing(field, PanelKind::kind, false);    \
  }

SS_PLAIN_PANEL(ProcessingCanvas, processingCanvas, CanvasPanel, Nothing)
SS_PLAIN_PANEL(SecretUpgradeCanvas, secretUpgradeCanvas, CanvasPanel, Nothing)
SS_PLAIN_PANEL(OfflineEarningsCanvas, offlineEarningsCanvas, CanvasPanel, Nothing)
SS_PLAIN_PANEL(OfflineEarningsLoginCanvas, offlineEarningsLoginCanvas, CanvasPanel, Nothing)
SS_PLAIN_PANEL(SellWiresCanvas, sellWiresCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellSwitchesCanvas, sellSwitchesCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellChipsCanvas, sellChipsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellMillberryCanvas, sellMillberryCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellNuggetsCanvas, sellNuggetsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellPowderCanvas, sellPowderCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SmeltingCoinsCanvas, smeltingCoinsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SmeltingBarsCanvas, smeltingBarsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellCopperCoinsCanvas, sellCopperCoinsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellSilverCoinsCanvas, sellSilverCoinsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellGoldCoinsCanvas, sellGoldCoinsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellCopperBarsCanvas, sellCopperBarsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellSilverBarsCanvas, sellSilverBarsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(SellGoldBarsCanvas, sellGoldBarsCanvas, CanvasPanel, RefreshStock)
SS_PLAIN_PANEL(PrestigeCanvas, prestigeCanvas, CanvasPanel, Nothing)
SS_PLAIN_PANEL(TutorialCanvas, tutorialCanvas, ElementPanel, Nothing)
SS_PLAIN_PANEL(NoSoulCoinsWarningPanel, noSoulCoinsWarningPanel, ElementPanel, Nothing)
SS_PLAIN_PANEL(ActivatePrestigeWarningPanel, activatePrestigeWarningPanel, ElementPanel, Nothing)

#undef SS_PLAIN_PANEL

// The bonus panel also shows the offer's picture: src/bonus/bonus_scrap.cpp.

void Inventory::ExitCanvasShow() {
  SetShowing(exitCanvas, PanelKind::CanvasPanel, true);
  exitCanvasBool = true;
}

void Inventory::ExitCanvasHide() {
  SetShowing(exitCanvas, PanelKind::CanvasPanel, false);
  exitCanvasBool = false;
}

void Inventory::HelpCanvasShow() {
  SetShowing(helpCanvas, PanelKind::CanvasPanel, true);
  if (helpButton != nullptr) {
    helpButton->SetActive(false);
  }
}

void Inventory::HelpCanvasHide() {
  SetShowing(helpCanvas, PanelKind::CanvasPanel, false);
  if (helpButton != nullptr) {
    helpButton->SetActive(true);
  }
}

void Inventory::Exit() {
  services.app.Quit();
}

}  // namespace ss
