/*
 * Loads the player's choices, puts them on the page and saves them after each change. OnEnable
 * reads before it applies, so the page gets either the stored values or the defaults. Each command
 * changes record, applies it and then writes, so a change takes effect even when nothing can be
 * saved. How the reading went governs the rest of the session: once writesBlocked_ is set, Write
 * returns without touching the file.
 */
#include "stats/settings.h"

#include <algorithm>

#include "core/kept_aside.h"

namespace ss {

namespace {

const char* MotionName(MotionSetting m) {
  switch (m) {
    case MotionSetting::Reduced:
      return "reduced";
    case MotionSetting::Full:
      return "full";
    case MotionSetting::System:
      break;
  }
  return "system";
}

}  // namespace

// --- The file ---

void Settings::Read() {
  DataFiles& files = services.files;
  // With no file yet, the defaults stand and writing stays allowed, so the first change creates
  // the file.
  if (!files.Exists(kPath)) {
    return;
  }
  // This reason stands when files.Read returns nothing, since DecodeSettings then never runs to
  // replace it; newer stays false, so the file takes the set-aside path below.
  SettingsRefusal refusal{false, "the file cannot be opened or is too long"};
  if (std::optional<std::vector<uint8_t>> bytes = files.Read(kPath, kSettingsFileMaxBytes)) {
    if (std::optional<SettingsFile> read = DecodeSettings(*bytes, &refusal)) {
      record = read->record;
      // Write encodes these along with the record; without them the next change would drop the
      // values past this game's rows.
      later_ = std::move(read->later);
      return;
    }
  }
  const std::string& why = refusal.why;
  services.log.Log(std::string(kPath) + " does not read: " + why);
  if (refusal.newer) {
    // The player's own choices, kept for the game that wrote them: nothing is set aside or
    // written over.
    writesBlocked_ = true;
    notice_ = "Your settings were saved by a newer version of the game (" + why +
              "); this version keeps them as they are and uses the defaults, and changes last " +
              "for this session only.";
    return;
  }
  // Once the rename succeeds, the next change writes a fresh file at kPath. If it fails, the
  // damaged file is still there, so writing is blocked to keep it.
  const std::string aside = FreeAsideName(files, kPath, "damaged", services.localClock.Now());
  if (files.Rename(kPath, aside)) {
    notice_ = "Your settings could not be read (" + why + "), so they are back to the defaults.";
  } else {
    writesBlocked_ = true;
    notice_ = "Your settings could not be read (" + why + "); changes last for this session only.";
  }
}

void Settings::Write() {
  if (writesBlocked_) {
    return;
  }
  if (!services.files.WriteAtomically(kPath, EncodeSettings({record, later_}))) {
    services.log.Log("could not write " + std::string(kPath));
  }
}

// --- Applying ---

void Settings::Apply() {
  SetPalette(record.palette, services.view);
  const char* palette = record.palette == PaletteKind::ColourBlind ? "colourblind" : "standard";
  for (Element* root : services.view.Roots()) {
    root->SetAttribute("motion", MotionName(record.motion));
    root->SetAttribute("palette", palette);
  }
  UpdateTexts();
}

void Settings::UpdateTexts() {
  // An empty `on` leaves aria-pressed alone, as for motion, which has three states rather than on
  // and off.
  auto show = [](Button* button, const std::string& text, std::optional<bool> on) {
    if (button == nullptr) {
      return;
    }
    // A button's caption is its label child (SceneBuilder::Btn).
    if (!button->Children().empty()) {
      button->Children().front()->SetText(text);
    }
    if (on) {
      button->SetAttribute("aria-pressed", *on ? "true" : "false");
    }
  };
  const char* motion = record.motion == MotionSetting::Reduced ? "Reduced"
                       : record.motion == MotionSetting::Full  ? "Full"
                                                               : "System";
  show(motionButton, std::string("Motion: ") + motion, std::nullopt);
  show(vibrationButton, std::string("Vibration: ") + (record.vibrate ? "On" : "Off"),
       record.vibrate);
  show(paletteButton,
       std::string("Colours: ") +
           (record.palette == PaletteKind::ColourBlind ? "Colour-blind" : "Standard"),
       record.palette == PaletteKind::ColourBlind);
  show(confirmPrestigeSettingButton,
       std::string("Confirm Prestige: ") + (record.confirmPrestige ? "On" : "Off"),
       record.confirmPrestige);
}

// --- Commands ---

void Settings::SettingsCanvasShow() {
  UpdateTexts();
  SetDrawingIfPresent(settingsCanvas, true);
}

void Settings::SettingsCanvasHide() {
  SetDrawingIfPresent(settingsCanvas, false);
}

void Settings::CycleMotion() {
  // The enum's values must stay contiguous from 0 for this: System 0, Reduced 1, Full 2, then (2 +
  // 1) % 3 = 0 is System again.
  record.motion = static_cast<MotionSetting>((static_cast<int>(record.motion) + 1) % 3);
  Apply();
  Write();
}

void Settings::ToggleVibration() {
  record.vibrate = !record.vibrate;
  Apply();
  Write();
}

void Settings::TogglePalette() {
  record.palette =
      record.palette == PaletteKind::ColourBlind ? PaletteKind::Standard : PaletteKind::ColourBlind;
  Apply();
  Write();
}

void Settings::ToggleConfirmPrestige() {
  record.confirmPrestige = !record.confirmPrestige;
  Apply();
  Write();
}

void Settings::OnScrapRunEnded() {
  if (record.vibrate) {
    services.app.Vibrate(kVibrateMilliseconds);
  }
}

// --- Life cycle ---

void Settings::OnEnable() {
  Read();
  Apply();
}

}  // namespace ss
