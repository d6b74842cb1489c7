#pragma once

// The rules behind the progress badges, free of any element: the club rank a cash balance earns
// and the milestone step a stock fills.

#include <optional>

namespace ss {

inline constexpr int kClubRankCount = 12;
inline constexpr int kMilestoneStepCount = 4;

// 0 below 1e6, then one rank per factor 1000 up to 12 from 1e39 on; a lower bound belongs to its
// rank. A balance that is not a number earns no rank (0).
int ClubRankFor(double balance);

// 0 for an empty stock, 1 from 1, 2 from 10, 3 from 50, 4 from 100; nothing (keep the step) for
// a stock between 0 and 1, below 0 or not a number.
std::optional<int> MilestoneStepFor(double stock);

}  // namespace ss
