/*
 * Checks the texts made from game amounts: plain digits up to a threshold, then a shortened number
 * with a suffix from a table of endings. The tests take the basic number and suffix pair first,
 * then the variants that add a prefix, a unit or markup, then infinities and NaN. The fixture
 * supplies a long and a short table, which every call is handed as an argument.
 */
#include "state/amount_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace ss {
namespace {

class AmountDisplayTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so a test may change its tables without touching the
  // others.
  std::array<std::string, kEndingCount> longTable = MakeEndingTable(kLongEndings);
  std::array<std::string, kEndingCount> shortTable = MakeEndingTable(kShortEndings);
};

TEST_F(AmountDisplayTest, ItemAmountNumberAndSuffix) {
  // The suffix index is the number of divisions by 1000: 1,500,000,000 takes three, which leaves
  // 1.5 and gives "Billion". Shortening starts at 10,000, so 9,999 keeps its digits. Extra
  // decimals are cut, so 9,999.5 becomes 9.9995 and then "9.9". Negative amounts stay below the
  // threshold and are written in full.
  struct Case {
    double amount;
    const char* number;
    const char* suffix;
  } cases[] = {
      {9'999, "9,999", ""},
      {10'000, "10", "Thousand"},
      {12'399, "12.3", "Thousand"},  // cut, never rounded up
      {999'999, "999.9", "Thousand"},
      {1'000'000, "1", "Million"},
      {1'500'000'000, "1.5", "Billion"},
      {7, "7", ""},
      {9'999.5, "9.9", "Thousand"},  // just above the threshold
      {-20'000, "-20,000", ""},
      {1e15, "1", "Quadrillion"},
      {1e36, "1", "Undecillion"},
      {1e39, "999.9", "Undecillion"},  // twelve divisions leave it just below 1000
      {1e42, "1", "MAX"},
      {1e300, "999.9", "MAX"},  // the index stops at 13, the division does not
  };
  for (const Case& c : cases) {
    AmountText t = ItemAmountText(c.amount, longTable);
    EXPECT_EQ(t.number, c.number) << c.amount;
    EXPECT_EQ(t.suffix, c.suffix) << c.amount;
  }
}

TEST_F(AmountDisplayTest, VariantsJoinPrefixNumberAndSuffix) {
  // The formatters take different arguments, so each case wraps its call in a function. The
  // thresholds differ too: the cash text is still in full at exactly 10,000,000. Prices round to
  // two decimals after the suffix is chosen, so 999,999,999 becomes 999.999999 and then "1,000.00
  // Million". Where the ending is empty, the space before it remains.
  struct Case {
    std::function<std::string()> text;
    const char* expected;
  } cases[] = {
      {[&] { return ShortItemAmountText(12'345, " / 3", shortTable); }, "12.3K / 3"},
      {[&] { return ShortItemAmountText(7, " / 1", shortTable); }, "7 / 1"},
      {[&] { return LongItemAmountText("Cash: $", 9'999'999.5, longTable); },
       "Cash: $9,999,999.50 "},
      {[&] { return LongItemAmountText("Cash: $", 10'000'000, longTable); },
       "Cash: $10,000,000.00 "},
      {[&] { return LongItemAmountText("Cash: $", 12'345'678, longTable); },
       "Cash: $12.345 Million"},
      {[&] { return LongItemAmountText("Networth: $", 12'345'678'912, longTable); },
       "Networth: $12.345 Billion"},
      {[&] { return MultiValueItemAmountText("Value: $", 0.25, shortTable); }, "Value: $0.25 "},
      {[&] { return MultiValueItemAmountText("Sell ", 10'001, shortTable); }, "Sell 10 K"},
      {[&] { return PrestigeItemAmountText(999, shortTable); }, "999"},
      {[&] { return PrestigeItemAmountText(1'500, shortTable); }, "1.5K"},
      {[&] { return PrestigeProcentItemAmountText("Bonus: ", 250, "%", shortTable); },
       "Bonus: 250%"},
      {[&] { return PrestigeProcentItemAmountText("Bonus: ", 12'345, "%", shortTable); },
       "Bonus: 12.3K%"},
      {[&] { return UpgradeItemAmountText(*Decimal::Parse("1500"), longTable); },
       "Price: $1,500.00 "},
      {[&] { return UpgradeItemAmountText(*Decimal::Parse("2500000"), longTable); },
       "Price: $2.50 Million"},
      {[&] { return UpgradeItemAmountText(*Decimal::Parse("999999999"), longTable); },
       "Price: $1,000.00 Million"},
      {[&] { return UpgradeItemAmountText(*Decimal::Parse("0.49"), longTable); }, "Price: $0.49 "},
      {[&] { return UpgradeItemAmountText(*Decimal::Parse("32000000000000000000"), longTable); },
       "Price: $32.00 Quintillion"},
      {[&] { return UpgradeItemAmountText(2'500'000.0, longTable); }, "Price: $2.50 Million"},
      {[&] { return UpgradeItemAmountText(999'999'999.0, longTable); }, "Price: $1,000.00 Million"},
      {[&] { return UpgradeItemAmountText(999'999.0, longTable); }, "Price: $999,999.00 "},
      {[&] { return SellItemAmountText(1'234'567, longTable); }, "x  1.2 <size=15>Million</size>"},
      {[&] { return SellItemAmountText(500, longTable); }, "x  500 <size=15></size>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text(), c.expected);
  }
}

TEST_F(AmountDisplayTest, NonFiniteAmountsNeverLoop) {
  // Infinity divided by 1000 is still infinity, so a loop that divides until the amount is small
  // would never end.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  AmountText up = ItemAmountText(inf, longTable);
  EXPECT_EQ(up.number, "Infinity");
  EXPECT_EQ(up.suffix, "MAX");
  AmountText down = ItemAmountText(-inf, longTable);
  // Minus infinity is below every threshold and every comparison with NaN is false, so neither
  // gets a suffix.
  EXPECT_EQ(down.number, "-Infinity");
  EXPECT_EQ(down.suffix, "");
  AmountText none = ItemAmountText(nan, longTable);
  EXPECT_EQ(none.number, "NaN");
  EXPECT_EQ(none.suffix, "");
  EXPECT_EQ(LongItemAmountText("Cash: $", inf, longTable), "Cash: $Infinity MAX");
  EXPECT_EQ(UpgradeItemAmountText(inf, longTable), "Price: $Infinity MAX");
  EXPECT_EQ(SellItemAmountText(nan, longTable), "x  NaN <size=15></size>");
  EXPECT_EQ(PrestigeItemAmountText(-inf, shortTable), "-Infinity");
}

TEST_F(AmountDisplayTest, UsesTheTableItIsGiven) {
  // Entry 1 serves amounts divided once and entry 13 is the last one, where 1e42 ends up. Changing
  // both shows that the endings are read from the argument and not from a fixed list.
  shortTable[1] = "k";
  shortTable[13] = "!";
  EXPECT_EQ(PrestigeItemAmountText(1'500, shortTable), "1.5k");
  EXPECT_EQ(PrestigeItemAmountText(1e42, shortTable), "1!");
}

}  // namespace
}  // namespace ss
