// The help panel and its button, the exit prompt, and plain stand-ins for the panels whose
// subsystems have not built their own yet, so that every panel of Inventory exists and can be
// shown and hidden. This part runs last: a panel another part already built is left alone.

#include "scene/commands.h"
#include "scene/scene.h"

namespace ss {

namespace {

constexpr const char* kHelpParagraphs[] = {
    "Tap the Scrap Run button to shorten its countdown. When the countdown ends you collect "
    "Electrical Wires, Switches and Computer Chips, and the next run starts at once.",
    "Tap an item's picture to open its sale panel: sell one unit at a time, or the whole stock "
    "at once when you hold more than 10,000.",
    "Processing turns scrap into metals for a small fee; smelting turns metals into coins and "
    "bars, which are worth far more.",
    "Upgrades raise your yields and cut costs and times. Prestige starts over and turns your Soul "
    "Coins into a lasting bonus on every sale.",
    "The game saves itself every minute, and pays you for the time you were away, up to your "
    "offline allowance.",
};

using InventoryCommand = void (Inventory::*)();

// A titled panel with a Close button in its corner.
Canvas& ClosablePanel(SceneBuilder& builder, Inventory& inv, const std::string& name,
                      const std::string& style, const std::string& title, InventoryCommand hide) {
  Canvas& panel = builder.Panel(name, nullptr, style);
  builder.Text(name + "Title", &panel, "panel-title", title);
  Button& close = builder.Btn(name + "CloseButton", &panel, "btn-close", "Close");
  close.OnClick([&inv, hide] { (inv.*hide)(); });
  return panel;
}

void BuildHelp(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  inv.helpCanvas = &ClosablePanel(builder, inv, "helpCanvas", "panel help-panel", "How to play",
                                  &Inventory::HelpCanvasHide);
  int n = 0;
  for (const char* paragraph : kHelpParagraphs) {
    builder.Text("helpCanvasText" + std::to_string(++n), inv.helpCanvas, "panel-text", paragraph);
  }
  if (Element* nav = scene.view.Find("navBar")) {
    SS_BUTTON(inv, helpButton, nav, "nav-btn icon icon-help", "Help");
    inv.helpButton->OnClick([&inv] { inv.HelpCanvasShow(); });
  }
}

void BuildExitPrompt(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  Canvas& prompt = builder.Panel("exitCanvas", nullptr, "panel exit-prompt");
  inv.exitCanvas = &prompt;
  builder.Text("exitCanvasTitle", &prompt, "panel-title", "Leave the game?");
  builder.Text("exitCanvasText", &prompt, "panel-text", "Your progress is saved when you leave.");
  Element& actions = builder.Group("exitCanvasActions", &prompt, "panel-actions");
  builder.Btn("exitStayButton", &actions, "btn btn-secondary", "Stay").OnClick([&inv] {
    inv.ExitCanvasHide();
  });
  builder.Btn("exitQuitButton", &actions, "btn btn-danger", "Quit").OnClick([&inv] { inv.Exit(); });
}

// Stand-ins: a title and a way to close, until the owning subsystem builds the real panel.
struct StandInCanvas {
  Canvas* Inventory::*field;
  const char* name;
  const char* title;
  InventoryCommand hide;
};
constexpr StandInCanvas kStandInCanvases[] = {
    {&Inventory::prestigeCanvas, "prestigeCanvas", "Prestige", &Inventory::PrestigeCanvasHide},
    {&Inventory::bonusScrapCanvas, "bonusScrapCanvas", "Bonus Scrap",
     &Inventory::BonusScrapCanvasHide},
    {&Inventory::secretUpgradeCanvas, "secretUpgradeCanvas", "Secret Upgrade",
     &Inventory::SecretUpgradeCanvasHide},
};

struct StandInWarning {
  Element* Inventory::*field;
  const char* name;
  const char* text;
  InventoryCommand hide;
};
constexpr StandInWarning kStandInWarnings[] = {
    {&Inventory::noSoulCoinsWarningPanel, "noSoulCoinsWarningPanel", "You have no Soul Coins yet.",
     &Inventory::NoSoulCoinsWarningPanelHide},
    {&Inventory::activatePrestigeWarningPanel, "activatePrestigeWarningPanel",
     "Prestige starts your run over.", &Inventory::ActivatePrestigeWarningPanelHide},
};

void BuildStandIns(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  for (const StandInCanvas& s : kStandInCanvases) {
    if (inv.*s.field == nullptr) {
      inv.*s.field = &ClosablePanel(builder, inv, s.name, "panel", s.title, s.hide);
    }
  }
  for (const StandInWarning& s : kStandInWarnings) {
    if (inv.*s.field != nullptr) {
      continue;
    }
    const std::string name = s.name;
    Element& panel = builder.Group(name, nullptr, "panel panel-warning");
    inv.*s.field = &panel;
    builder.Text(name + "Text", &panel, "panel-text", s.text);
    builder.Btn(name + "OkButton", &panel, "btn btn-primary", "OK").OnClick([&inv, hide = s.hide] {
      (inv.*hide)();
    });
  }
  if (inv.tutorialCanvas == nullptr) {
    inv.tutorialCanvas = &builder.Group("tutorialCanvas", nullptr, "tutorial");
    builder.Text("tutorialCanvasText", inv.tutorialCanvas, "tutorial-text");
    // Nothing shows the tutorial yet; until it exists the callout stays out of the way.
    inv.tutorialCanvas->SetActive(false);
  }
}

}  // namespace

void BuildInfoPanels(Scene& scene, SceneBuilder& builder) {
  BuildHelp(scene, builder);
  BuildExitPrompt(scene, builder);
  BuildStandIns(scene, builder);
}

// The help, exit and stand-in panels' commands are Inventory's panel commands, which are
// registered with the state commands; nothing here adds a command of its own.
void AddInfoCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
