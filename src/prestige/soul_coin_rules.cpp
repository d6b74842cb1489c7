#include "prestige/soul_coin_rules.h"

#include <cmath>

namespace ss {

namespace {

constexpr double kFirstTierEnd = 100;
constexpr double kSecondTierEnd = 1000;

}  // namespace

SoulCoinPrices SoulCoinPricesFor(double total) {
  if (total < kFirstTierEnd) {
    return {10, 5, 1};
  }
  if (total < kSecondTierEnd) {
    return {20, 10, 3};
  }
  return {300, 200, 10};
}

double BarsPayFor(double copperBars, double silverBars, double goldBars, SoulCoinPrices prices) {
  const double copper = copperBars / prices.copper;
  const double gold = goldBars / prices.gold;
  const double silver = silverBars / prices.silver;
  // std::min would quietly drop a NaN in one position and keep it in another.
  if (std::isnan(copper) || std::isnan(gold) || std::isnan(silver)) {
    return NAN;
  }
  return std::fmin(copper, std::fmin(gold, silver));
}

double BulkAmount(double barsPayFor, double total) {
  // A negative or NaN bar stock (a damaged save) would otherwise add negative coins and raise
  // the bar stocks it "pays" with; the check comes first because fmin passes over a NaN.
  if (!(barsPayFor > 0)) {
    return 0;
  }
  double amount = barsPayFor;
  if (total < kFirstTierEnd) {
    amount = std::fmin(amount, kFirstTierEnd - total);
  } else if (total < kSecondTierEnd) {
    amount = std::fmin(amount, kSecondTierEnd - total);
  }
  amount = std::floor(amount);
  return amount > 0 ? amount : 0;
}

}  // namespace ss
