// The persistence part of the scene: the welcome panel that shows what the time away paid, the
// offline allowance panel with its watch control, the save panel with the export and import
// controls, and the message that tells the player about a save file problem.

#include "scene/part_helpers.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

// A closable panel with a paragraph under its title and close control ("<name>Text").
Canvas& ExplainedPanel(Scene& scene, SceneBuilder& builder, const std::string& name,
                       const std::string& title, std::string text, std::string_view hideCommand) {
  Canvas& panel = ClosablePanel(scene, builder, name, "panel", title, hideCommand);
  builder.Text(name + "Text", &panel, "panel-text", std::move(text));
  return panel;
}

void BuildWelcomePanel(Scene& scene, SceneBuilder& builder) {
  OfflineAllowance& allowance = scene.offlineAllowance;
  SaveLoad& saveLoad = scene.saveLoad;
  Canvas& panel = builder.Panel("offlineEarningsLoginCanvas", nullptr, "panel");
  allowance.offlineEarningsLoginCanvas = &panel;
  builder.Text("offlineEarningsLoginCanvasTitle", &panel, "panel-title", "Welcome Back!");
  saveLoad.timeAwayText = &builder.Text("timeAwayText", &panel, "panel-text");
  SS_LABEL(allowance, wiresAddedText, &panel, "panel-text");
  SS_LABEL(allowance, switchesAddedText, &panel, "panel-text");
  SS_LABEL(allowance, chipsAddedText, &panel, "panel-text");
  SS_LABEL(allowance, cashAddedText, &panel, "panel-text price");
  Element& actions = builder.Group("offlineEarningsLoginCanvasActions", &panel, "panel-actions");
  scene.Bind(builder.Btn("offlineEarningsCollectButton", &actions, "btn btn-primary", "Collect"),
             "Inventory.OfflineEarningsLoginCanvasHide");
}

void BuildAllowancePanel(Scene& scene, SceneBuilder& builder) {
  OfflineAllowance& allowance = scene.offlineAllowance;
  Canvas& panel =
      ExplainedPanel(scene, builder, "offlineEarningsCanvas", "Offline Earnings",
                     "While you are away you earn one Scrap Run a minute and a share "
                     "of your net worth in cash, for as long as your offline time lasts.",
                     "Inventory.OfflineEarningsCanvasHide");
  allowance.offlineEarningsCanvas = &panel;
  Element& row = builder.Group("offlineHoursRow", &panel, "panel-row");
  builder.Text("offlineHoursRowName", &row, "text", "Offline time left");
  SS_LABEL(allowance, offlineHoursInsideText, &row, "text-big price");
  builder.Text("offlineEarningsWatchText", &panel, "panel-text text-muted",
               "Watch a video to add 4 Hours, up to 12 Hours.");
  // The refusal at a full allowance floats up from the spot of the watch control. The control's
  // command is the advertising component's, which binds it where that component is built.
  Element& spot = builder.Group("offlineHoursWatchButtonTransform", &panel, "panel-actions");
  allowance.offlineHoursWatchButtonTransform = &spot;
  builder.Btn("offlineHoursWatchButton", &spot, "btn btn-primary icon icon-video", "Watch Video");

  // The opener shows the allowance in its caption.
  if (Element* nav = scene.view.Find("navBar")) {
    Button& open = builder.Btn("offlineHoursButton", nav, "nav-btn icon icon-video", "");
    SS_LABEL(allowance, offlineHoursText, &open, "btn-label");
    scene.Bind(open, "Inventory.OfflineEarningsCanvasShow");
  }
}

void BuildSaveFilesPanel(Scene& scene, SceneBuilder& builder) {
  SaveLoad& saveLoad = scene.saveLoad;
  Canvas& panel = ExplainedPanel(scene, builder, "saveFilesCanvas", "Your Save",
                                 "The game saves itself every minute. You can also keep a copy of "
                                 "your game in a file, or load a game from such a file.",
                                 "SaveLoad.SaveFilesCanvasHide");
  saveLoad.saveFilesCanvas = &panel;
  panel.SetDrawing(false);
  Element& row = builder.Group("debugTextRow", &panel, "panel-row");
  builder.Text("debugTextRowName", &row, "text-muted", "Loaded from");
  // Until a load names the file it used, nothing was loaded.
  saveLoad.debugText = &builder.Text("debugText", &row, "text", "New game");
  Element& actions = builder.Group("saveFilesCanvasActions", &panel, "panel-actions");
  scene.Bind(builder.Btn("saveFileButton", &actions, "btn btn-primary", "Save file"),
             "SaveLoad.SaveFileButton");
  scene.Bind(builder.Btn("loadFileButton", &actions, "btn btn-secondary", "Load file"),
             "SaveLoad.LoadFileButton");

  if (Element* nav = scene.view.Find("navBar")) {
    scene.Bind(builder.Btn("saveFilesButton", nav, "nav-btn", "Saves"),
               "SaveLoad.SaveFilesCanvasShow");
  }
}

void BuildSaveMessage(Scene& scene, SceneBuilder& builder) {
  SaveLoad& saveLoad = scene.saveLoad;
  Element& panel = builder.Group("saveMessagePanel", nullptr, "panel panel-warning");
  saveLoad.saveMessagePanel = &panel;
  panel.SetActive(false);
  builder.Text("saveMessagePanelTitle", &panel, "panel-title", "Save File");
  SS_LABEL(saveLoad, saveMessageText, &panel, "panel-text");
  scene.Bind(builder.Btn("saveMessageOkButton", &panel, "btn btn-primary", "OK"),
             "SaveLoad.SaveMessageHide");
}

}  // namespace

void BuildPersistence(Scene& scene, SceneBuilder& builder) {
  BuildWelcomePanel(scene, builder);
  BuildAllowancePanel(scene, builder);
  BuildSaveFilesPanel(scene, builder);
  BuildSaveMessage(scene, builder);
}

void AddPersistenceCommands(CommandTable& table, Scene& scene) {
  SaveLoad& saveLoad = scene.saveLoad;
  SS_COMMAND(table, "SaveLoad", saveLoad, Save);
  SS_COMMAND(table, "SaveLoad", saveLoad, BackupSave);
  SS_COMMAND(table, "SaveLoad", saveLoad, Load);
  SS_COMMAND(table, "SaveLoad", saveLoad, SetMinutesElapsed);
  SS_COMMAND(table, "SaveLoad", saveLoad, OfflineEarnings);
  SS_COMMAND(table, "SaveLoad", saveLoad, LoginCanvasController);
  SS_COMMAND(table, "SaveLoad", saveLoad, SaveFileButton);
  SS_COMMAND(table, "SaveLoad", saveLoad, LoadFileButton);
  SS_COMMAND(table, "SaveLoad", saveLoad, SaveMessageHide);
  SS_COMMAND(table, "SaveLoad", saveLoad, SaveFilesCanvasShow);
  SS_COMMAND(table, "SaveLoad", saveLoad, SaveFilesCanvasHide);
  // The allowance's commands keep the names of the Inventory they belong to in the game.
  OfflineAllowance& allowance = scene.offlineAllowance;
  SS_COMMAND(table, "Inventory", allowance, OfflineEarningsButton);
  SS_COMMAND(table, "Inventory", allowance, AddOfflineEarningTime);
  SS_COMMAND(table, "Inventory", allowance, UpdateOfflineEarningsText);
}

}  // namespace ss
