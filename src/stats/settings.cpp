#include "stats/settings.h"

#include <algorithm>

#include "core/kept_aside.h"

namespace ss {

namespace {

constexpr std::array<uint8_t, 4> kMagic = {'S', 'S', 'E', 'T'};
constexpr uint8_t kVersion = 1;

uint8_t Checksum(std::span<const uint8_t> bytes) {
  uint8_t sum = 0x5a;
  for (uint8_t b : bytes) {
    sum = static_cast<uint8_t>((sum << 1 | sum >> 7) ^ b);
  }
  return sum;
}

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

std::vector<uint8_t> EncodeSettings(const SettingsRecord& record) {
  std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
  bytes.push_back(kVersion);
  bytes.push_back(static_cast<uint8_t>(record.motion));
  bytes.push_back(record.vibrate ? 1 : 0);
  bytes.push_back(static_cast<uint8_t>(record.palette));
  bytes.push_back(record.confirmPrestige ? 1 : 0);
  bytes.push_back(Checksum(bytes));
  return bytes;
}

std::optional<SettingsRecord> DecodeSettings(std::span<const uint8_t> bytes, std::string* error) {
  auto refuse = [error](const char* why) -> std::optional<SettingsRecord> {
    if (error != nullptr) {
      *error = why;
    }
    return std::nullopt;
  };
  if (bytes.size() != kSettingsFileBytes) {
    return refuse("the file has the wrong length");
  }
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return refuse("the file is not a settings file");
  }
  if (bytes[4] != kVersion) {
    return refuse("the file is of an unknown version");
  }
  if (Checksum(bytes.first(kSettingsFileBytes - 1)) != bytes.back()) {
    return refuse("the checksum does not match");
  }
  if (bytes[5] > 2 || bytes[6] > 1 || bytes[7] > 1 || bytes[8] > 1) {
    return refuse("a setting is out of range");
  }
  SettingsRecord r;
  r.motion = static_cast<MotionSetting>(bytes[5]);
  r.vibrate = bytes[6] == 1;
  r.palette = static_cast<PaletteKind>(bytes[7]);
  r.confirmPrestige = bytes[8] == 1;
  return r;
}

// --- The file ---

void Settings::Read() {
  DataFiles& files = services.files;
  if (!files.Exists(kPath)) {
    return;
  }
  std::string why = "the file cannot be opened or is too long";
  // One byte over the size tells a longer file from a right one.
  if (std::optional<std::vector<uint8_t>> bytes = files.Read(kPath, kSettingsFileBytes + 1)) {
    if (std::optional<SettingsRecord> read = DecodeSettings(*bytes, &why)) {
      record = *read;
      return;
    }
  }
  services.log.Log(std::string(kPath) + " does not read: " + why);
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
  if (!services.files.WriteAtomically(kPath, EncodeSettings(record))) {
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
