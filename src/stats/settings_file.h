#pragma once

// The settings file: one byte a setting, in the order of kSettingRows.
//
//   version 1 (read, never written): "SSET" 01 motion vibration colours confirmation checksum
//   version 2:                       "SSET" 02 count value[count] checksum
//
// A game reads every file of either version: the rows the file reaches take its values, the rows
// past its end keep their defaults, and values past the game's own rows (settings of a newer game)
// are kept and written back untouched, so going back and forth between versions loses nothing.
// A file of a later version than 2 is refused as newer, never taken for damaged.
//
// A new setting is one new last row. Rows are never reordered or removed, and a row's number of
// choices never changes (a setting with other choices is a new row): that is what keeps every
// file written since version 2 readable in both directions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/palette.h"

namespace ss {

enum class MotionSetting : uint8_t { System = 0, Reduced = 1, Full = 2 };

// The player's choices; the defaults are what a setting the file does not hold takes.
struct SettingsRecord {
  MotionSetting motion = MotionSetting::System;
  bool vibrate = true;
  PaletteKind palette = PaletteKind::Standard;
  bool confirmPrestige = true;
  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// One setting as the file holds it.
struct SettingRow {
  std::string_view name;  // names the setting when its value is out of range
  uint8_t choices = 2;    // its values are 0 … choices - 1
  uint8_t (*get)(const SettingsRecord&) = nullptr;
  void (*set)(SettingsRecord&, uint8_t) = nullptr;
};

// The row of the record member `Member` (a bool or an enum of uint8_t).
template <auto Member>
constexpr SettingRow Setting(std::string_view name, uint8_t choices) {
  using Value = std::remove_cvref_t<decltype(SettingsRecord{}.*Member)>;
  return {name, choices, [](const SettingsRecord& r) { return static_cast<uint8_t>(r.*Member); },
          [](SettingsRecord& r, uint8_t v) { r.*Member = static_cast<Value>(v); }};
}

inline constexpr std::array kSettingRows = {
    Setting<&SettingsRecord::motion>("motion", 3),
    Setting<&SettingsRecord::vibrate>("vibration", 2),
    Setting<&SettingsRecord::palette>("colours", 2),
    Setting<&SettingsRecord::confirmPrestige>("Prestige confirmation", 2),
};

// Version 1 held exactly the first four rows.
inline constexpr std::size_t kVersionOneSettings = 4;
static_assert(kSettingRows.size() >= kVersionOneSettings, "the rows of version 1 stay");
static_assert(kSettingRows.size() <= 255, "the count is one byte");
inline constexpr std::size_t kSettingsFileMaxBytes = 7 + 255;

// Why a file did not read. `newer`: it is of a later version than this game writes, so it is
// somebody's good settings rather than damage.
struct SettingsRefusal {
  bool newer = false;
  std::string why;
};

// A settings file as values, in row order.
struct SettingsValues {
  std::vector<uint8_t> known;  // the values of the rows the file reaches (at most one a row)
  std::vector<uint8_t> later;  // the values past those rows
};

// Version 2 bytes holding `known` and then `later`.
std::vector<uint8_t> EncodeSettingsValues(const SettingsValues& values);
// Reads a file of any version against `rows`; on refusal says why in `refusal` (if given).
std::optional<SettingsValues> DecodeSettingsValues(std::span<const SettingRow> rows,
                                                   std::span<const uint8_t> bytes,
                                                   SettingsRefusal* refusal);

// The record as this game knows it, and the values of settings it does not know.
struct SettingsFile {
  SettingsRecord record;
  std::vector<uint8_t> later;
};

std::vector<uint8_t> EncodeSettings(const SettingsFile& file);
std::optional<SettingsFile> DecodeSettings(std::span<const uint8_t> bytes,
                                           SettingsRefusal* refusal);

}  // namespace ss
