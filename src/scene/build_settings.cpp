// The settings part of the scene: the settings panel, opened from the top bar beside the
// statistics.

#include "scene/part_helpers.h"
#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

// Builds the panel and its opener from one table of rows. The buttons carry commands as text, so
// each string bound here has to match a name that AddSettingsCommands enters in the table.
void BuildSettings(Scene& scene, SceneBuilder& builder) {
  Settings& settings = scene.settings;
  Canvas& panel = ClosablePanel(scene, builder, "settingsCanvas", "panel panel-settings",
                                "Settings", "Settings.SettingsCanvasHide");
  settings.settingsCanvas = &panel;
  // The panel starts undrawn; the top bar button bound at the end runs the command that shows it.
  panel.SetDrawing(false);
  // The member pointer lets one loop fill four different fields of Settings.
  struct Row {
    Button* Settings::*button;
    const char* name;
    const char* command;
    const char* help;
  };
  // Each entry spells out Row because a range-for cannot deduce a type from bare nested braces.
  for (const Row& r : {
           Row{&Settings::motionButton, "motionButton", "Settings.CycleMotion",
               "System follows your device's setting."},
           Row{&Settings::vibrationButton, "vibrationButton", "Settings.ToggleVibration",
               "A short buzz when a Scrap Run ends, where the device can."},
           Row{&Settings::paletteButton, "paletteButton", "Settings.TogglePalette",
               "Blue and orange instead of green and red, with on and off written out."},
           Row{&Settings::confirmPrestigeSettingButton, "confirmPrestigeSettingButton",
               "Settings.ToggleConfirmPrestige", "Ask before Prestige resets your run."},
       }) {
    // The button's name is also the stem of its neighbours: motionButton gives motionButtonRow and
    // motionButtonHelp.
    Element& row = builder.Group(std::string(r.name) + "Row", &panel, "settings-row");
    // The caption is left empty, as the table holds no text for the setting's present state.
    Button& button = builder.Btn(r.name, &row, "btn btn-secondary settings-btn", "");
    settings.*r.button = &button;
    scene.Bind(button, r.command);
    builder.Text(std::string(r.name) + "Help", &row, "text-muted settings-help", r.help);
  }

  // In the top bar beside the statistics: the navigation bar has no room.
  TopBarPictureButton(scene, builder, "settingsButton", "icon-settings top-settings-btn",
                      "Settings", "Settings.SettingsCanvasShow");
}

void AddSettingsCommands(CommandTable& table, Scene& scene) {
  Settings& settings = scene.settings;
  // Prefix and method name together form the command, so CycleMotion answers to
  // Settings.CycleMotion; renaming a method means changing the string bound above.
  SS_COMMAND(table, "Settings", settings, SettingsCanvasShow);
  SS_COMMAND(table, "Settings", settings, SettingsCanvasHide);
  SS_COMMAND(table, "Settings", settings, CycleMotion);
  SS_COMMAND(table, "Settings", settings, ToggleVibration);
  SS_COMMAND(table, "Settings", settings, TogglePalette);
  SS_COMMAND(table, "Settings", settings, ToggleConfirmPrestige);
}

}  // namespace ss
