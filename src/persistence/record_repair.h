#pragma once

// What a save record may hold, and the repair of one that holds something no game can reach: a
// stock, balance, net worth or soul-coin count that is negative or not finite, a level outside its
// line, a current time that is not a positive number. Such a record comes from a damaged or
// hand-edited file; loaded as it stands it shows "$NaN" for good, locks an upgrade line or runs a
// routine on every frame.

#include <array>
#include <string>
#include <vector>

#include "persistence/player_data.h"
#include "upgrades/upgrade_lines.h"

namespace ss {

class Upgrades;

// The bounds a record is checked against, taken from the game's own upgrade lines.
struct RecordLimits {
  std::array<int, kUpgradeLineCount> topLevel{};  // by catalogue index
  double prestigeUpgradePrice = 0;                // a fresh game's price, for a price that is not
                                                  // a positive number
};

// The limits of the lines as the game has them.
RecordLimits RecordLimitsOf(const Upgrades& upgrades);

// Sets every impossible value of the record to the nearest sound one (an infinite amount to the
// largest finite one) and returns one line per
// value changed ("balance: NaN becomes 0"), in record order; empty when the record was sound.
std::vector<std::string> RepairPlayerData(PlayerData& data, const RecordLimits& limits);

// True for a record of a game that has not been played: no cash, no stock, no soul coins, no
// upgrade level and the coin multiplier as a new game has it. The net worth is not asked: it may
// lag the stock by a few seconds.
bool IsEmptyGame(const PlayerData& data);

}  // namespace ss
