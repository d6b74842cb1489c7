#include "state/inventory.h"

namespace ss {

namespace {

enum class PanelKind { CanvasPanel, ElementPanel };

void SetShowing(Element* panel, PanelKind kind, bool showing) {
  if (kind == PanelKind::CanvasPanel) {
    SetDrawingIfPresent(panel, showing);
  } else {
    SetActiveIfPresent(panel, showing);
  }
}

}  // namespace

// Every panel of the list but those whose subsystem defines them: switch the panel, and refresh
// the stock texts after showing where the panel shows stock. The processing panel does not
// refresh on showing (the production labels follow every stock change anyway).
#define SS_PANEL_COMMANDS_Nothing(Stem, field, kind) \
  void Inventory::Stem##Show() {                     \
    SetShowing(field, PanelKind::kind, true);        \
  }                                                  \
  void Inventory::Stem##Hide() {                     \
    SetShowing(field, PanelKind::kind, false);       \
  }
#define SS_PANEL_COMMANDS_RefreshStock(Stem, field, kind) \
  void Inventory::Stem##Show() {                          \
    SetShowing(field, PanelKind::kind, true);             \
    UpdateInventoryText();                                \
  }                                                       \
  void Inventory::Stem##Hide() {                          \
    SetShowing(field, PanelKind::kind, false);            \
  }
#define SS_PANEL_COMMANDS_Own(Stem, field, kind)
#define SS_PANEL_COMMANDS(Stem, field, kind, onShow) SS_PANEL_COMMANDS_##onShow(Stem, field, kind)

SS_INVENTORY_PANELS(SS_PANEL_COMMANDS)

#undef SS_PANEL_COMMANDS
#undef SS_PANEL_COMMANDS_Own
#undef SS_PANEL_COMMANDS_RefreshStock
#undef SS_PANEL_COMMANDS_Nothing

// The bonus panel also shows the offer's picture (src/bonus/bonus_scrap.cpp); the upgrades panel
// resets its list (src/upgrades/upgrades_panel.cpp).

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
  SetActiveIfPresent(helpButton, false);
}

void Inventory::HelpCanvasHide() {
  SetShowing(helpCanvas, PanelKind::CanvasPanel, false);
  SetActiveIfPresent(helpButton, true);
}

void Inventory::Exit() {
  services.app.Quit();
}

}  // namespace ss
