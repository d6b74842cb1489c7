#pragma once

// Reads the save record from an MS-NRBF message, strictly and within the bounds of the input.

#include <bitset>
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
  // The fields of this game's record the file does not hold (by PlayerDataFields() index): a file
  // written by an older game, before they were added. They hold the defaults' values.
  std::bitset<kPlayerDataFieldCount> absent;

  bool ok() const { return data.has_value(); }
};

// Parses one message holding the class "SaveLoad+PlayerData", in any member order, under any
// library id and name, followed by MessageEnd and nothing else. The members are distinct fields of
// the record with their primitive type codes: all of them, or, for a file of an older game, some;
// a field the file does not name keeps its value in `defaults` (a new game's, for a load) and is
// marked absent. A member this game does not know is refused: it would be a newer game's, whose
// value this game could not keep, or a damaged name. Never allocates or loops by a count read
// from the input beyond what the remaining bytes allow; every rejection carries the byte offset
// and the reason.
ReadResult ReadPlayerData(std::span<const uint8_t> bytes, const PlayerData& defaults = {});

// True when text has the form written for a decimal: optional '-', digits without leading zeros,
// optionally '.' and 1 to 28 digits.
bool IsDecimalText(std::string_view text);

}  // namespace ss
