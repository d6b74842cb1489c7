#pragma once

// Writes the save record as one MS-NRBF message.

#include <cstdint>
#include <vector>

#include "persistence/player_data.h"

namespace ss {

// The complete file: header, library record, class record with the 99 member names and types,
// the 99 values in table order, MessageEnd. The same record always gives the same bytes.
std::vector<uint8_t> WritePlayerData(const PlayerData& data);
// The same bytes into `bytes`, replacing what it held but keeping its capacity: a writer that
// saves every minute into one buffer allocates nothing once the buffer has grown.
void WritePlayerData(const PlayerData& data, std::vector<uint8_t>& bytes);

// What a buffer is given at its first record: room for any record the game writes.
inline constexpr size_t kPlayerDataBytesHint = 4096;

}  // namespace ss
