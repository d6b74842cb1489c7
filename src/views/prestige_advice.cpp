#include "views/prestige_advice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/saturating.h"
#include "prestige/soul_coin_rules.h"

namespace ss {

namespace {

std::array<double, 3> PriceArray(const SoulCoinPrices& p) {
  return {static_cast<double>(p.copper), static_cast<double>(p.silver),
          static_cast<double>(p.gold)};
}

// The first total of the tier after the one `total` is in; 0 from 1000 on.
double NextTierStart(double total) {
  if (total < 100) {
    return 100;
  }
  if (total < 1000) {
    return 1000;
  }
  return 0;
}

}  // namespace

PrestigeAdvice AdvisePrestige(const std::array<double, 3>& bars, double totalSoulCoins,
                              int prestigeUpgradeLevel, const std::array<double, 3>& barsPerHour) {
  PrestigeAdvice advice;
  if (!std::isfinite(totalSoulCoins) || totalSoulCoins < 0) {
    return advice;
  }

  // Buying tier by tier: a bulk purchase stops at the tier's end, the next buys at the new prices.
  std::array<double, 3> left = bars;
  double total = totalSoulCoins;
  for (int tier = 0; tier < 3; ++tier) {
    const SoulCoinPrices prices = SoulCoinPricesFor(total);
    const double payFor = BarsPayFor(left[0], left[1], left[2], prices);
    if (!(payFor >= 1)) {
      break;
    }
    const double bought = BulkAmount(payFor, total);
    const std::array<double, 3> price = PriceArray(prices);
    for (int k = 0; k < 3; ++k) {
      left[k] -= std::floor(bought * price[k]);
    }
    total = SaturatingAdd(total, bought);
    advice.coinsBuyable = SaturatingAdd(advice.coinsBuyable, bought);
    // A purchase that stopped short of the tier's end used up the bars.
    if (NextTierStart(total - bought) != total) {
      break;
    }
  }
  advice.bonusPercent =
      SaturatingMultiply(advice.coinsBuyable, static_cast<double>(prestigeUpgradeLevel) + 10.0);

  advice.nextTier = NextTierStart(totalSoulCoins);
  if (advice.nextTier == 0) {
    return advice;
  }
  const double coinsToTier = advice.nextTier - totalSoulCoins;
  const std::array<double, 3> price = PriceArray(SoulCoinPricesFor(totalSoulCoins));
  double seconds = 0;
  for (int k = 0; k < 3; ++k) {
    const double missing = coinsToTier * price[k] - bars[k];
    if (missing <= 0) {
      continue;
    }
    if (!(barsPerHour[k] > 0)) {
      seconds = std::numeric_limits<double>::infinity();
      break;
    }
    seconds = std::max(seconds, missing / barsPerHour[k] * 3600.0);
  }
  advice.secondsToNextTier = seconds;
  return advice;
}

}  // namespace ss
