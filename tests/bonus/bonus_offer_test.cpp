// The rules of the bonus offer: the code drawn per net-worth band, the base value per band and the
// amount each code credits.

#include "bonus/bonus_offer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ss {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct OfferCase {
  double networth;
  int code;
  double totalSoulCoins;
  double base;    // expected base value
  double amount;  // expected amount, claimed at the same net worth
};

// The cases a player meets, band by band; the single-precision rounding shows in 123456 and 2e9.
const OfferCase kOffers[] = {
    {500, 2, 0, 125, 62},
    {500, 7, 0, 125, 500},
    {500, 3, 0, 125, 25},
    {999.5, 1, 0, 249.875, 249},
    {1000, 4, 0, 50, 200},
    {10000, 5, 0, static_cast<double>(static_cast<float>(10000.0 / 60)), 166},
    {123456, 7, 0, 1543.199951171875, 6172},
    {123456, 6, 0, 1543.199951171875, 385},
    {1e9, 13, 0, static_cast<double>(static_cast<float>(1e9 / 2400)), 138},
    {2e9, 11, 0, 833333.3125, 55555},
    {2e9, 14, 0, 833333.3125, 3},
    {2e9, 10, 0, 833333.3125, 2777},
    {2e9, 12, 0, 833333.3125, 4166},
    {2e11, 14, 12000, 720, 720},
    {2e11, 14, 5000, 300, 300},
    {2e11, 11, 12000, 300000, 300000},
    {2e11, 12, 0, 100000, 100000},
    {2e11, 13, 0, 100000, 100000},
};

TEST(BonusOffer, BaseValueAndAmountFollowTheBandAndTheCode) {
  for (const OfferCase& c : kOffers) {
    SCOPED_TRACE(::testing::Message() << "net worth " << c.networth << ", code " << c.code);
    const double base = BonusBaseValue(c.networth, c.code, c.totalSoulCoins);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(BonusAmount(c.code, base, c.networth), c.amount);
  }
}

TEST(BonusOffer, TheFactorOfTheTopCodesFollowsTheNetWorthAtTheClaim) {
  // Drawn at 2e9, claimed at 2e11: the bars and soul coins are credited whole.
  EXPECT_EQ(BonusAmount(11, 833333.3125, 2e11), 833333);
  EXPECT_EQ(BonusAmount(14, 833333.3125, 1e11), 833333);
  // Drawn at 2e11, claimed below 1e11: the factor applies again.
  EXPECT_EQ(BonusAmount(11, 300000, 5e10), 20000);
  // The other codes do not look at the net worth at all.
  EXPECT_EQ(BonusAmount(7, 125, 2e11), 500);
}

// Answers every draw with one value and records the ranges asked.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(int value) : value_(value) {}
  int Range(int minInclusive, int maxInclusive) override {
    asked.push_back({minInclusive, maxInclusive});
    return value_;
  }
  float Range(float minInclusive, float /*maxInclusive*/) override { return minInclusive; }
  std::vector<std::pair<int, int>> asked;

 private:
  int value_;
};

std::vector<int> CodesDrawn(double networth, int high) {
  std::vector<int> codes;
  for (int v = 1; v <= high; ++v) {
    FixedRandom random(v);
    codes.push_back(DrawBonusCode(networth, random));
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{1, high}})) << networth;
  }
  return codes;
}

TEST(BonusOffer, CodesAreDrawnFromTheNetWorthBand) {
  EXPECT_EQ(CodesDrawn(999999.99, 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(CodesDrawn(1e6, 4), (std::vector<int>{3, 6, 10, 13}));
  // Exactly 1e9 still draws from the middle band, while its base value is already net worth / 2400.
  EXPECT_EQ(CodesDrawn(1e9, 4), (std::vector<int>{3, 6, 10, 13}));
  EXPECT_EQ(BonusBaseValue(1e9, 3, 0), static_cast<double>(static_cast<float>(1e9 / 2400)));
  EXPECT_EQ(CodesDrawn(1e9 + 1, 5), (std::vector<int>{12, 11, 13, 14, 14}));
}

TEST(BonusOffer, AnOfferThatIsNotAFiniteAmountOfZeroOrMoreCannotBeCredited) {
  // Net worth from a damaged save: not a number, or infinite.
  for (double networth : {kNaN, kInf, -kInf}) {
    SCOPED_TRACE(networth);
    for (int code : {1, 7, 11, 14}) {
      EXPECT_FALSE(IsCreditable(BonusAmount(code, BonusBaseValue(networth, code, 0), networth)));
    }
    // A sound offer of the top codes claimed at such a net worth has no factor to go by.
    EXPECT_FALSE(IsCreditable(BonusAmount(11, 300000, networth)));
  }
  // Soul coins from a damaged save size the top soul-coin offer.
  EXPECT_FALSE(IsCreditable(BonusAmount(14, BonusBaseValue(2e11, 14, kInf), 2e11)));
  EXPECT_FALSE(IsCreditable(BonusAmount(14, BonusBaseValue(2e11, 14, kNaN), 2e11)));
  // A negative net worth sizes a negative offer; no code at all is no offer.
  EXPECT_FALSE(IsCreditable(BonusAmount(1, BonusBaseValue(-400, 1, 0), -400)));
  EXPECT_FALSE(IsCreditable(BonusAmount(0, 10, 500)));
  EXPECT_TRUE(IsCreditable(0));
  EXPECT_TRUE(IsCreditable(BonusAmount(3, BonusBaseValue(4, 3, 0), 4)));
}

}  // namespace
}  // namespace ss
