// The allocation-free formatting path must give the texts of the exact conversion, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/decimal.h"
#include "core/float_digits.h"
#include "core/number_format.h"
#include "core/short_digits.h"

namespace ss {
namespace {

void ExpectSameTexts(double value) {
  SCOPED_TRACE(testing::Message() << "value " << std::hexfloat << value);
  EXPECT_EQ(FormatN0(value), ExactFormatN0(value));
  EXPECT_EQ(FormatN2(value), ExactFormatN2(value));
  EXPECT_EQ(FormatF0(value), ExactFormatF0(value));
  EXPECT_EQ(FormatF2(value), ExactFormatF2(value));
  EXPECT_EQ(FormatGeneral(value), ExactFormatGeneral(value));
}

TEST(ShortDigits, FastPathMatchesTheExactConversionOnEdgeValues) {
  const double cases[] = {
      0.0, -0.0, 1.0, 7.0, 9999.0, 10'000.0, 999.9, 12.3, 0.25, 0.5, 2.5, -2.5, 999.5, 2.675, 1.005,
      0.1 + 0.2, -0.001, -0.4, 1234.4, 9'999'999.995, 9'999'999.5, 12'345.678,
      // Whole numbers at the edge of the integer path and of 15 digits.
      999'999'999'999'999.0, 1e15, 1e15 + 2, 123'456'789'012'345.0, 1e12, 4'503'599'627'370'497.0,
      // The general format switches to scientific notation at 1e15 and below 1e-4.
      1e14, 1.5e14, 1e16, 1.23456789012346e17, 1e-4, 1e-5, 0.00012345, 1.5e-5,
      // Just below and above powers of ten, where rounding carries into a new digit.
      std::nextafter(1000.0, 0.0), std::nextafter(1e15, 0.0), std::nextafter(0.01, 0.0),
      std::nextafter(0.005, 1.0), std::nextafter(0.005, 0.0), std::nextafter(1e-5, 0.0),
      // Rounding to two decimals at halves and beyond the shown digits.
      0.125, 0.375, 0.995, 1.995, 99.995, 0.0049999999999999, 0.004999999999999999,
      // The extremes: the smallest normal and subnormal values and the largest finite one.
      DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), 4.9406564584124654e-324,
      2.2250738585072009e-308, DBL_MAX, -DBL_MAX, 1e300, 1e-300,
      // Non-finite values keep their names.
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN()};
  for (double value : cases) {
    ExpectSameTexts(value);
  }
}

// Random values of every kind: any bit pattern, and the amounts the game shows (stocks, cash with
// cents, values scaled by thousands and cut to one or three decimals).
TEST(ShortDigits, FastPathMatchesTheExactConversionOnRandomValues) {
  std::mt19937_64 random(20261224);
  std::uniform_int_distribution<int> decimals(0, 3);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 10'000; ++i) {
    if (i % 5 == 0) {
      ExpectSameTexts(std::bit_cast<double>(random()));  // slow: hundreds of exact digits
    }
    const double whole = static_cast<double>(random() >> (random() % 64));
    ExpectSameTexts(whole);
    ExpectSameTexts(-whole);
    const double scale = std::pow(10.0, decimals(random));
    ExpectSameTexts(std::trunc(unit(random) * 1e7 * scale) / scale);
    ExpectSameTexts(std::trunc(unit(random) * 1000.0 * 10.0) / 10.0);
    ExpectSameTexts(unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
    if (HasFailure()) {
      return;  // one value is enough to see the fault
    }
  }
}

// Decimal's conversion through every exact digit: 15 significant digits or 28 decimals, half even.
std::string ExactDecimalText(double value) {
  DecimalDigits d = ExactDigits(value);
  RoundBelowPower(d, std::max(d.LeadingPower() - 14, -28), TieRule::HalfEven);
  if (d.digits.empty()) {
    return "0";
  }
  std::string text = d.negative ? "-" : "";
  if (d.exponent >= 0) {
    return text + d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
  }
  const int point = static_cast<int>(d.digits.size()) + d.exponent;
  if (point <= 0) {
    return text + "0." + std::string(static_cast<std::size_t>(-point), '0') + d.digits;
  }
  return text + d.digits.substr(0, static_cast<std::size_t>(point)) + "." +
         d.digits.substr(static_cast<std::size_t>(point));
}

TEST(ShortDigits, DecimalFromDoubleMatchesTheExactConversion) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double fixed[] = {0.0,      0.5,     12.25, 1e15 - 12.5, 999'999'999'999'987.5,
                          1e-28,    1.5e-28, 3e-29, 123.456e-20, 0x1p95,
                          0.1 + 0.2};
  auto check = [](double value) {
    const std::optional<Decimal> d = Decimal::FromDouble(value);
    ASSERT_TRUE(d.has_value()) << value;
    EXPECT_EQ(d->ToString(), ExactDecimalText(value)) << std::hexfloat << value;
  };
  for (double value : fixed) {
    check(value);
    check(-value);
  }
  for (int i = 0; i < 5'000 && !HasFailure(); ++i) {
    check(std::trunc(unit(random) * 1e17) / 100.0);
    check(unit(random) * std::pow(10.0, static_cast<int>(random() % 60) - 35));
  }
}

TEST(ShortDigits, FifteenDigitFormTakesOnlyValuesWhoseShortestDigitsFit) {
  ShortDigits d;
  ASSERT_TRUE(FifteenDigitForm(12'300.0, d));
  EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), "123");
  EXPECT_EQ(d.exponent, 2);
  ASSERT_TRUE(FifteenDigitForm(-0.0125, d));
  EXPECT_TRUE(d.negative);
  EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), "125");
  EXPECT_EQ(d.exponent, -4);
  EXPECT_FALSE(FifteenDigitForm(0.1 + 0.2, d));  // 0.30000000000000004: 17 digits
  EXPECT_FALSE(FifteenDigitForm(std::numeric_limits<double>::denorm_min(), d));
  EXPECT_FALSE(FifteenDigitForm(std::numeric_limits<double>::infinity(), d));
}

}  // namespace
}  // namespace ss
