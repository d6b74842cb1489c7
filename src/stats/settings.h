#pragma once

// The player's settings: motion, vibration when a Scrap Run ends, the palette and the confirmation
// before Prestige. They live in a small file of their own beside the statistics (settings_file.h),
// written atomically on every change and read strictly; a damaged file is kept aside and the
// settings start from their defaults, and a file of a newer game is left as it is and not written
// over. The save record never holds any of them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_services.h"
#include "core/palette.h"
#include "stats/settings_file.h"

namespace ss {

class Settings {
 public:
  explicit Settings(GameServices& services) : services(services) {}

  static constexpr std::string_view kPath = "/scrapSettings.dat";
  static constexpr int kVibrateMilliseconds = 40;

  // The prestige panel reads record.confirmPrestige: off, Prestige runs without its warning.
  SettingsRecord record;

  // --- Elements (from the scene) ---
  Canvas* settingsCanvas = nullptr;
  Button* motionButton = nullptr;
  Button* vibrationButton = nullptr;
  Button* paletteButton = nullptr;
  Button* confirmPrestigeSettingButton = nullptr;

  // --- Commands ---
  void SettingsCanvasShow();
  void SettingsCanvasHide();
  void CycleMotion();  // system, reduced, full
  void ToggleVibration();
  void TogglePalette();
  void ToggleConfirmPrestige();

  // A Scrap Run has ended: a buzz, if the player wants one.
  void OnScrapRunEnded();

  // --- Life cycle (from the scene) ---
  void OnEnable();  // reads the file and applies it

  GameServices& services;
  // Why the last file that did not read was set aside ("" if none).
  const std::string& Notice() const { return notice_; }

 private:
  void Read();
  void Write();
  // Puts the settings on the page: the palette's colours, and the motion and palette attributes
  // of every root element, which the stylesheet reads.
  void Apply();
  void UpdateTexts();

  std::string notice_;
  // The values of settings a newer game wrote, given back with every write.
  std::vector<uint8_t> later_;
  bool writesBlocked_ = false;
};

}  // namespace ss
