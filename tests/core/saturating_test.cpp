// Sums and products of amounts stay finite: past the largest double they hold at it, and within
// the range they are the plain results.

#include "core/saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ss {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  double a;
  double b;
  double sum;
  double product;
};

constexpr Case kCases[] = {
    {2, 3, 5, 6},
    {0, kLargestAmount, kLargestAmount, 0},
    {kLargestAmount, kLargestAmount, kLargestAmount, kLargestAmount},
    {kLargestAmount, 1, kLargestAmount, kLargestAmount},
    {1e308, 1e308, kLargestAmount, kLargestAmount},
    {1e308, -1e308, 0, -kLargestAmount},
    {-kLargestAmount, -kLargestAmount, -kLargestAmount, kLargestAmount},
    {1e200, 1e200, 2e200, kLargestAmount},
    {1e-300, 1e-300, 2e-300, 0},
};

TEST(Saturating, SumsAndProductsHoldAtTheLargestFiniteValue) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
    EXPECT_EQ(SaturatingMultiply(c.a, c.b), c.product);
  }
}

TEST(Saturating, InfinitiesBecomeTheLargestValueOfTheirSign) {
  EXPECT_EQ(Saturate(kInf), kLargestAmount);
  EXPECT_EQ(Saturate(-kInf), -kLargestAmount);
  EXPECT_EQ(Saturate(-0.5), -0.5);
  EXPECT_TRUE(std::isnan(Saturate(std::nan(""))));
  static_assert(Saturate(kInf) == kLargestAmount);
}

}  // namespace
}  // namespace ss
