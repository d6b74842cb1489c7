#pragma once

// Reads the save record from an MS-NRBF message, strictly and within the bounds of the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "persistence/player_data.h"

namespace ss {

struct ReadError {
  size_t offset = 0;   // byte offset in the input where the problem was found
  std::string reason;  // what is wrong, for a person

  std::string ToString() const;  // "byte 123: reason"
};

struct ReadResult {
  std::optional<PlayerData> data;  // set when the input is a valid record
  ReadError error;                 // meaningful when data is empty

  bool ok() const { return data.has_value(); }
};

// Parses one message holding the class "SaveLoad+PlayerData" with exactly its 99 members (names
// and primitive type codes), in any member order, under any library id and name, followed by
// MessageEnd and nothing else. Never allocates or loops by a count read from the input beyond what
// the remaining bytes allow; every rejection carries the byte offset and the reason.
ReadResult ReadPlayerData(std::span<const uint8_t> bytes);

// True when text has the form written for a decimal: optional '-', digits without leading zeros,
// optionally '.' and 1 to 28 digits.
bool IsDecimalText(std::string_view text);

}  // namespace ss
