// The "%.17g" text made from the exact digits must be the C library's, byte for byte.

#include "core/float_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace ss {
namespace {

std::string Printf17(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

TEST(SeventeenDigitText, WritesWhatPrintfWrites) {
  const double cases[] = {
      0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 2.5, 1e16, 1e17, 9.9999999999999995e16, 99999999999999984.0,
      1e-4, 9.9999999999999991e-5, 1e-5, 123456789.125, -720.5, 1e300, 5e-324,
      2.2250738585072014e-308, std::numeric_limits<double>::max(),
      std::numeric_limits<double>::lowest(), std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::epsilon(),
      // Values whose 18th digit and beyond are exactly a half: the tie goes to the even digit.
      0.500000000000000055511151231257827, 1.0000000000000002220446049250313, 9007199254740993.0,
      18014398509481985.0, 36028797018963971.0, 72057594037927941.0};
  for (double value : cases) {
    EXPECT_EQ(SeventeenDigitText(value), Printf17(value)) << std::hexfloat << value;
  }
}

TEST(SeventeenDigitText, WritesWhatPrintfWritesForRandomDoubles) {
  std::mt19937_64 random(17);
  int checked = 0;
  while (checked < 20'000) {
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) {
      continue;
    }
    ASSERT_EQ(SeventeenDigitText(value), Printf17(value)) << std::hexfloat << value;
    ++checked;
  }
  // Short dyadic fractions and large whole numbers, where exact ties between two 17-digit texts
  // can happen.
  for (int shift = 1; shift < 64; ++shift) {
    for (uint64_t odd = 1; odd < 2'000; odd += 2) {
      const double small = std::ldexp(static_cast<double>(odd), -shift);
      const double large = std::ldexp(static_cast<double>(odd), shift);
      ASSERT_EQ(SeventeenDigitText(small), Printf17(small)) << std::hexfloat << small;
      ASSERT_EQ(SeventeenDigitText(large), Printf17(large)) << std::hexfloat << large;
    }
  }
}

}  // namespace
}  // namespace ss
