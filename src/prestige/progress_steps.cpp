#include "prestige/progress_steps.h"

#include <array>

namespace ss {

namespace {

// The nearest doubles to 10^6, 10^9 … 10^39.
constexpr std::array<double, kClubRankCount> kClubThresholds{1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                                             1e24, 1e27, 1e30, 1e33, 1e36, 1e39};

constexpr std::array<double, kMilestoneStepCount> kStepThresholds{1, 10, 50, 100};

}  // namespace

int ClubRankFor(double balance) {
  // Counting the thresholds reached gives NaN no rank: every comparison with it is false.
  int rank = 0;
  for (double threshold : kClubThresholds) {
    if (balance >= threshold) {
      rank += 1;
    }
  }
  return rank;
}

std::optional<int> MilestoneStepFor(double stock) {
  if (stock == 0) {
    return 0;
  }
  if (!(stock >= 1)) {
    return std::nullopt;
  }
  int step = 0;
  for (double threshold : kStepThresholds) {
    if (stock >= threshold) {
      step += 1;
    }
  }
  return step;
}

}  // namespace ss
