#pragma once

// The bounds of a save record as the game has them, for checking files outside a game.

#include "persistence/record_repair.h"

namespace ss {

// The limits of a fresh game's upgrade lines.
RecordLimits GameRecordLimits();

}  // namespace ss
