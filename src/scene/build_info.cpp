// The help panel and its button, and the exit prompt.

#include "scene/part_helpers.h"
#include "scene/scene_parts.h"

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

void BuildHelp(Scene& scene, SceneBuilder& builder) {
  Canvas& help = ClosablePanel(scene, builder, "helpCanvas", "panel help-panel", "How to play",
                               "Inventory.HelpCanvasHide");
  int n = 0;
  for (const char* paragraph : kHelpParagraphs) {
    builder.Text("helpCanvasText" + std::to_string(++n), &help, "panel-text", paragraph);
  }
  if (Element* nav = scene.view.Find("navBar")) {
    Panels& panels = scene.panels;
    SS_BUTTON(panels, helpButton, nav, "nav-btn icon icon-help", "Help");
    scene.Bind(*panels.helpButton, "Inventory.HelpCanvasShow");
  }
}

void BuildExitPrompt(Scene& scene, SceneBuilder& builder) {
  Canvas& prompt = builder.Panel("exitCanvas", nullptr, "panel panel-prompt exit-prompt");
  builder.Text("exitCanvasTitle", &prompt, "panel-title", "Leave the game?");
  builder.Text("exitCanvasText", &prompt, "panel-text", "Your progress is saved when you leave.");
  Element& actions = builder.Group("exitCanvasActions", &prompt, "panel-actions");
  scene.Bind(builder.Btn("exitStayButton", &actions, "btn btn-secondary", "Stay"),
             "Inventory.ExitCanvasHide");
  scene.Bind(builder.Btn("exitQuitButton", &actions, "btn btn-danger", "Quit"), "Inventory.Exit");
}

}  // namespace

void BuildInfo(Scene& scene, SceneBuilder& builder) {
  BuildHelp(scene, builder);
  BuildExitPrompt(scene, builder);
}

// The help and exit panels' commands are the panels' commands, which the main screen registers
// under Inventory's names; nothing here adds a command of its own.
void AddInfoCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
