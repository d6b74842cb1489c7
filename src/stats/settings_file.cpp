/*
 * Turns settings records into file bytes and back, in two layers. The inner pair handles the frame
 * around raw values: magic, version, count and checksum. The outer pair maps those values to
 * record members through kSettingRows. Decoding hands out a result only when every check has
 * passed, so a caller never gets half a record.
 */
#include "stats/settings_file.h"

#include <algorithm>

namespace ss {

namespace {

constexpr std::array<uint8_t, 4> kMagic = {'S', 'S', 'E', 'T'};
constexpr uint8_t kVersionOne = 1;
constexpr uint8_t kVersionCounted = 2;
constexpr std::size_t kVersionOneBytes = 10;
// Magic, version, count and checksum around the values of version 2.
constexpr std::size_t kCountedFrame = 7;

// Rotates the running sum left by one bit before mixing in each byte, so the order of the bytes
// matters too. The first magic byte, 0x53, takes 0x5a to 0xb4 and then to 0xe7.
uint8_t Checksum(std::span<const uint8_t> bytes) {
  uint8_t sum = 0x5a;
  for (uint8_t b : bytes) {
    sum = static_cast<uint8_t>((sum << 1 | sum >> 7) ^ b);
  }
  return sum;
}

}  // namespace

std::vector<uint8_t> EncodeSettingsValues(const SettingsValues& values) {
  std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
  bytes.push_back(kVersionCounted);
  // The count is one byte, so the two lists together must not exceed 255 values; 256 would be
  // stored as 0.
  bytes.push_back(static_cast<uint8_t>(values.known.size() + values.later.size()));
  bytes.insert(bytes.end(), values.known.begin(), values.known.end());
  bytes.insert(bytes.end(), values.later.begin(), values.later.end());
  bytes.push_back(Checksum(bytes));
  return bytes;
}

std::optional<SettingsValues> DecodeSettingsValues(std::span<const SettingRow> rows,
                                                   std::span<const uint8_t> bytes,
                                                   SettingsRefusal* refusal) {
  auto refuse = [refusal](std::string why, bool newer = false) -> std::optional<SettingsValues> {
    if (refusal != nullptr) {
      *refusal = {newer, std::move(why)};
    }
    return std::nullopt;
  };
  if (bytes.size() < kMagic.size() + 1) {
    return refuse("the file is cut short");
  }
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return refuse("the file is not a settings file");
  }
  const uint8_t version = bytes[4];
  // Tested before length and checksum, because a later version may lay those out differently and
  // would then pass for damage.
  if (version > kVersionCounted) {
    return refuse("the file is of version " + std::to_string(version) +
                      ", written by a newer version of the game",
                  true);
  }
  std::span<const uint8_t> values;
  if (version == kVersionOne) {
    if (bytes.size() != kVersionOneBytes) {
      return refuse("the file has the wrong length");
    }
    values = bytes.subspan(5, kVersionOneSettings);
  } else if (version == kVersionCounted) {
    // The first test keeps bytes[5] in bounds. A count of 4 demands exactly 7 + 4 = 11 bytes.
    if (bytes.size() < kCountedFrame || bytes.size() != kCountedFrame + bytes[5]) {
      return refuse("the file has the wrong length");
    }
    values = bytes.subspan(6, bytes[5]);
  } else {
    return refuse("the file is of an unknown version");
  }
  if (Checksum(bytes.first(bytes.size() - 1)) != bytes.back()) {
    return refuse("the checksum does not match");
  }
  // Only values with a row can be range-checked. With 4 rows and 6 values, 4 are checked and go to
  // known, and 2 go unchecked to later.
  const std::size_t known = std::min(values.size(), rows.size());
  for (std::size_t i = 0; i < known; ++i) {
    if (values[i] >= rows[i].choices) {
      return refuse("the " + std::string(rows[i].name) + " setting is out of range");
    }
  }
  return SettingsValues{{values.begin(), values.begin() + static_cast<std::ptrdiff_t>(known)},
                        {values.begin() + static_cast<std::ptrdiff_t>(known), values.end()}};
}

std::vector<uint8_t> EncodeSettings(const SettingsFile& file) {
  SettingsValues values{{}, file.later};
  for (const SettingRow& row : kSettingRows) {
    values.known.push_back(row.get(file.record));
  }
  return EncodeSettingsValues(values);
}

std::optional<SettingsFile> DecodeSettings(std::span<const uint8_t> bytes,
                                           SettingsRefusal* refusal) {
  std::optional<SettingsValues> values = DecodeSettingsValues(kSettingRows, bytes, refusal);
  if (!values) {
    return std::nullopt;
  }
  SettingsFile file{{}, std::move(values->later)};
  // known is never longer than kSettingRows, so the index stays in range.
  for (std::size_t i = 0; i < values->known.size(); ++i) {
    kSettingRows[i].set(file.record, values->known[i]);
  }
  return file;
}

}  // namespace ss
