// The rule of a sale on its own: what it takes, what it pays, and why it refuses, without a scene.

#include "market/sale_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ss {
namespace {

// NaN fails every ordered comparison, so these cases show that a stock or an offer must prove to
// be above zero before anything is sold.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One sale and its expected outcome. A refused sale has amount 0 and leaves the stock as it was,
// even when that is negative or NaN.
struct SaleCase {
  const char* name;
  bool many;
  double stock;
  double offered;  // sell-many only
  double unitValue;
  SaleRefusal refusal;
  double amount;
  double stockAfter;
};

const SaleCase kSaleCases[] = {
    {"one unit", false, 3, 0, 2.5, SaleRefusal::None, 1, 2},
    {"the last unit", false, 1, 0, 2.5, SaleRefusal::None, 1, 0},
    {"a fraction left still sells a whole unit", false, 0.5, 0, 4, SaleRefusal::None, 1, -0.5},
    {"an empty stock", false, 0, 0, 2.5, SaleRefusal::EmptyStock, 0, 0},
    {"a negative stock", false, -2, 0, 2.5, SaleRefusal::EmptyStock, 0, -2},
    {"a stock that is not a number", false, kNaN, 0, 2.5, SaleRefusal::EmptyStock, 0, kNaN},
    {"the amount offered", true, 20000, 15000, 2, SaleRefusal::None, 15000, 5000},
    {"an offer above the stock sells the stock", true, 12000, 15000, 2, SaleRefusal::None, 12000,
     0},
    {"many from an empty stock", true, 0, 15000, 2, SaleRefusal::EmptyStock, 0, 0},
    {"nothing offered", true, 500, 0, 2, SaleRefusal::NothingOffered, 0, 500},
    {"an offer that is not a number", true, 500, kNaN, 2, SaleRefusal::NothingOffered, 0, 500},
};

// NaN is not equal to itself, so an expected NaN needs its own check.
void ExpectSame(double expected, double actual) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual));
  } else {
    EXPECT_DOUBLE_EQ(actual, expected);
  }
}

// Cash starts at 100 so that a payment must be added, not stored. An offer of 15,000 against a
// stock of 12,000 at 2 each sells 12,000, pays 24,000 and leaves 24,100. The gold coins are there
// to catch a sale that touches the wrong kind.
TEST(SaleRule, TakesFromTheStockAndPaysOrSaysWhyNot) {
  for (const SaleCase& c : kSaleCases) {
    SCOPED_TRACE(c.name);
    ItemStock stock;
    stock[ItemKind::SilverCoins] = c.stock;
    stock[ItemKind::GoldCoins] = 7;
    double cash = 100;
    const Sale sale = c.many ? SellMany(stock, ItemKind::SilverCoins, c.unitValue, c.offered, cash)
                             : SellOne(stock, ItemKind::SilverCoins, c.unitValue, cash);
    EXPECT_EQ(sale.kind, ItemKind::SilverCoins);
    EXPECT_EQ(sale.refusal, c.refusal);
    EXPECT_EQ(sale.Sold(), c.refusal == SaleRefusal::None);
    EXPECT_DOUBLE_EQ(sale.amount, c.amount);
    EXPECT_DOUBLE_EQ(sale.value, c.amount * c.unitValue);
    EXPECT_DOUBLE_EQ(cash, 100 + sale.value);
    ExpectSame(c.stockAfter, stock[ItemKind::SilverCoins]);
    // Only the kind sold moves.
    EXPECT_EQ(stock[ItemKind::GoldCoins], 7);
  }
}

}  // namespace
}  // namespace ss
