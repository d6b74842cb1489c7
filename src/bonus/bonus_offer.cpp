/*
 * Sizes a bonus offer in three steps that share the net worth bands: a code is drawn, a base value
 * is computed for it, and the code's table factor turns that into the credited amount. Failures
 * travel as NaN instead of an error flag, so an amount has to pass IsCreditable before it is
 * credited.
 */
#include "bonus/bonus_offer.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/saturating.h"

namespace ss {

namespace {

constexpr double kMidBand = 1e6;
constexpr double kHighBand = 1e9;
constexpr double kTopBand = 1e11;
constexpr double kNoOffer = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<int, 4> kMidBandCodes{3, 6, 10, 13};
// Code 14 fills two of the five slots, hence its doubled odds.
constexpr std::array<int, 5> kHighBandCodes{12, 11, 13, 14, 14};

// From 1e11 on the base value no longer follows the net worth: it is set by code.
double TopBandBaseValue(int code, double totalSoulCoins) {
  switch (code) {
    case 11:
      return 300000;
    case 12:
    case 13:
      return 100000;
    case 14:
      // Grows in proportion past 5000 coins: 20000 gives 20000 / 5000 * 300 = 1200.
      return totalSoulCoins <= 5000 ? 300 : totalSoulCoins / 5000 * 300;
    default:
      return kNoOffer;
  }
}

}  // namespace

const BonusCode* FindBonusCode(int code) {
  for (const BonusCode& c : kBonusCodes) {
    if (c.code == code) {
      return &c;
    }
  }
  return nullptr;
}

int DrawBonusCode(double networth, RandomSource& random) {
  if (networth < kMidBand) {
    return random.Range(1, 7);
  }
  if (networth <= kHighBand) {
    // Range includes both ends, so subtracting 1 maps a draw of 1..4 to indexes 0..3.
    return kMidBandCodes[static_cast<std::size_t>(random.Range(1, 4) - 1)];
  }
  return kHighBandCodes[static_cast<std::size_t>(random.Range(1, 5) - 1)];
}

double BonusBaseValue(double networth, int code, double totalSoulCoins) {
  if (!std::isfinite(networth)) {
    return kNoOffer;
  }
  if (networth >= kTopBand) {
    return TopBandBaseValue(code, totalSoulCoins);
  }
  double value = 0;
  if (networth < 1e3) {
    value = networth * 0.25;
  } else if (networth < 1e4) {
    value = networth / 20;
  } else if (networth < 1e5) {
    value = networth / 60;
  } else if (networth < kHighBand) {
    value = networth / 80;
  } else {
    value = networth / 2400;
  }
  // The bands below 1e11 keep single precision, as the offer has always been sized.
  return static_cast<double>(static_cast<float>(value));
}

double BonusAmount(int code, double baseValue, double networth) {
  const BonusCode* c = FindBonusCode(code);
  if (c == nullptr) {
    return kNoOffer;
  }
  if (c->wholeFromTopNetWorth) {
    if (!std::isfinite(networth)) {
      return kNoOffer;
    }
    // Uses the net worth passed in, not the one that sized the offer: a base of 300000 for code 11
    // pays 300000 here, but 300000 / 15 = 20000 below 1e11.
    if (networth >= kTopBand) {
      return std::floor(baseValue);
    }
  }
  return std::floor(Saturate(baseValue * c->numerator / c->denominator));
}

bool IsCreditable(double amount) {
  return std::isfinite(amount) && amount >= 0;
}

}  // namespace ss
