#pragma once

// The prestige advisor's figures, from the game's own soul-coin rules (prestige/soul_coin_rules.h)
// and the production rates of the statistics: what the bars in stock buy, the lasting bonus that
// adds, and how long the current rate of bar making takes to reach the next price tier.

#include <array>

namespace ss {

struct PrestigeAdvice {
  // Soul coins the bars in stock buy, one purchase after another, tier prices included.
  double coinsBuyable = 0;
  // The earnings bonus in percent those coins add once activated.
  double bonusPercent = 0;
  // The total at which the next price tier starts (100 or 1000), or 0 at the top tier.
  double nextTier = 0;
  // Seconds of bar making at the given rates until the bars pay for every coin up to the next
  // tier: 0 when they already do; infinity when a bar the tier needs is not being made.
  double secondsToNextTier = 0;
};

// bars and barsPerHour: copper, silver, gold.
PrestigeAdvice AdvisePrestige(const std::array<double, 3>& bars, double totalSoulCoins,
                              int prestigeUpgradeLevel, const std::array<double, 3>& barsPerHour);

}  // namespace ss
