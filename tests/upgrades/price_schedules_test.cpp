/*
 * Compares the price tables, the price formulas and the rounding to cents with figures written out
 * by hand. Tables are indexed by the level a purchase reaches, so a line at level 0 pays entry 1,
 * and entry 0 only repeats it. Tests that loop over the catalogue take schedules and top levels
 * from it, while the others pin chosen entries. Where a price depends on a line's current level,
 * the test uses the fixture's live scene.
 */
#include "upgrades/price_schedules.h"

#include <gtest/gtest.h>

#include "upgrade_test_support.h"

namespace ss {
namespace {

using testing::UpgradesTest;

// The generator reproduces every price the schedules name at the end of a segment, the
// segments cover levels 1.. without gaps, and entry 0 repeats entry 1.
TEST(PriceSchedules, GeneratedTablesReachEveryNamedPriceExactly) {
  int ownTables = 0;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (info.prices.source != PriceSource::OwnTable) {
      continue;
    }
    ++ownTables;
    SCOPED_TRACE(std::string(info.stem));
    const auto prices = LinePrices(info.line);
    // Each segment must start right after the one before: if one ends at level 10, the next starts
    // at 11. After the loop this is the last level plus one, which is also the table's size
    // because entry 0 takes a slot.
    int expectedFirst = 1;
    for (const PriceSegment& s : info.prices.schedule) {
      EXPECT_EQ(s.first, expectedFirst);
      expectedFirst = s.last + 1;
      const Decimal& last = prices[static_cast<std::size_t>(s.last)];
      EXPECT_EQ(last, ParsePrintedPrice(s.printedLast)) << "level " << s.last;
      EXPECT_EQ(last.Scale(), 0);
    }
    EXPECT_EQ(prices.size(), static_cast<std::size_t>(expectedFirst));
    EXPECT_EQ(prices[0], prices[1]);
  }
  // Without this the test would pass even if the filter above skipped the whole catalogue.
  EXPECT_GT(ownTables, 0);
}

TEST(PriceSchedules, NamedEntriesAndTheLargestPricesAreExact) {
  struct Case {
    UpgradeLine line;
    int level;
    const char* price;
  };
  // Prices are compared as digits because the largest, 32000000000000000000, is above the unsigned
  // 64-bit limit of about 1.8e19.
  const Case cases[] = {
      {UpgradeLine::Wire, 1, "100"},
      {UpgradeLine::Wire, 2, "300"},
      {UpgradeLine::Wire, 17, "150000"},
      {UpgradeLine::Cooldown, 14, "3000000"},
      {UpgradeLine::Cooldown, 15, "4000000"},
      {UpgradeLine::Chips, 9, "500000"},
      {UpgradeLine::SilverBarMaterial, 51, "100000000000000000"},
      {UpgradeLine::SilverBarMaterial, 99, "4900000000000000000"},
      {UpgradeLine::GoldCoin, 50, "16000000000000000000"},
      {UpgradeLine::GoldBar, 50, "32000000000000000000"},
      {UpgradeLine::WireFound, 4, "2700000"},
  };
  for (const Case& c : cases) {
    const Decimal& p = LinePrices(c.line)[static_cast<std::size_t>(c.level)];
    EXPECT_EQ(p.ToString(), c.price) << LineInfo(c.line).stem << " level " << c.level;
  }
  // Beyond a 64-bit integer, yet the double it is compared as is exact.
  EXPECT_EQ(LinePrices(UpgradeLine::GoldBar)[50].ToDouble(), 3.2e19);
  EXPECT_EQ(ParsePrintedPrice("32,000,000,000,000,000,000").ToString(), "32000000000000000000");
}

TEST(PriceSchedules, FloatTables) {
  const auto& tap = kTapPrices;
  ASSERT_EQ(tap.size(), 5u);
  EXPECT_EQ(std::vector<float>(tap.begin(), tap.end()),
            (std::vector<float>{100, 100, 300, 900, 2700}));
  const auto& cost = kCostLinePrices;
  // The pinned entries fit a rise of 5 per level from 10 at entry 1: entry 38 is 10 + 37 * 5 =
  // 195. Entry 39 reaches 200, and entry 50 is still 200.
  ASSERT_EQ(cost.size(), 51u);
  EXPECT_EQ(cost[0], 10.0f);
  EXPECT_EQ(cost[1], 10.0f);
  EXPECT_EQ(cost[2], 15.0f);
  EXPECT_EQ(cost[38], 195.0f);
  EXPECT_EQ(cost[39], 200.0f);
  EXPECT_EQ(cost[50], 200.0f);
  const auto& time = kTimeLinePrices;
  ASSERT_EQ(time.size(), 31u);
  EXPECT_EQ(time[0], 10.0f);
  EXPECT_EQ(time[1], 10.0f);
  EXPECT_EQ(time[30], 300.0f);
}

// Every line's price source has a price for each level below its top level and none at the top.
TEST_F(UpgradesTest, EveryLineHasAPriceForEachLevelBelowTheTop) {
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    SCOPED_TRACE(std::string(info.stem));
    const int top = up().TopLevel(info.line);
    for (int level = 0; level < top; ++level) {
      up().Level(info.line) = level;
      ASSERT_TRUE(up().NextPrice(info.line).has_value()) << "level " << level;
    }
    up().Level(info.line) = top;
    EXPECT_FALSE(up().NextPrice(info.line).has_value());
  }
}

TEST_F(UpgradesTest, FormulaPricesFollowTheLevel) {
  struct Case {
    int level;
    double powder;
    double goldBarMaterial;
  };
  // The price is a base times (level + 1), with a negative level counted as 0: powder at level 10
  // costs 11 * 250,000 = 2,750,000.
  for (const Case c : {Case{-3, 250000, 500000}, Case{0, 250000, 500000}, Case{1, 500000, 1000000},
                       Case{10, 2750000, 5500000}, Case{349, 87500000, 175000000},
                       Case{3498, 874750000, 1749500000}}) {
    up().PowderUpgradeLevel(c.level);
    up().GoldBarMaterialUpgradeLevel(c.level);
    // The prices are stored values, so they have to be set again after the level changes and
    // before they are read.
    up().PowderUpgradeSetPrice();
    up().GoldBarMaterialUpgradeSetPrice();
    EXPECT_EQ(up().powderUpgradePrice.ToDouble(), c.powder) << c.level;
    EXPECT_EQ(up().goldBarMaterialUpgradePrice.ToDouble(), c.goldBarMaterial) << c.level;
    EXPECT_EQ(up().powderUpgradePrice.Scale(), 0);
  }
}

TEST(RoundedDecimal, RoundsToCentsTiesToEvenAndKeepsShortValues) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Values with two decimals or fewer keep their digits, so 0.5 does not become 0.50. On a tie the
  // last digit ends even: 0.125 goes down to 0.12 and 0.135 up to 0.14.
  for (const Case c : {Case{"0.010", "0.01"}, Case{"0.036", "0.04"}, Case{"0.096", "0.10"},
                       Case{"0.5", "0.5"}, Case{"9", "9"}, Case{"0.00", "0.00"},
                       Case{"0.125", "0.12"}, Case{"0.135", "0.14"}, Case{"279.9999", "280.00"}}) {
    EXPECT_EQ(Upgrades::RoundedDecimal(*Decimal::Parse(c.in)).ToString(), c.out) << c.in;
  }
}

}  // namespace
}  // namespace ss
