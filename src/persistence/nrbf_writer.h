#pragma once

// Writes the save record as one MS-NRBF message.

#include <cstdint>
#include <vector>

#include "persistence/player_data.h"

namespace ss {

// The complete file: header, library record, class record with the 99 member names and types,
// the 99 values in table order, MessageEnd. The same record always gives the same bytes.
std::vector<uint8_t> WritePlayerData(const PlayerData& data);

}  // namespace ss
