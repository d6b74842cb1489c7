/*
 * Compares the texts made by the N0, N2, F0, F2 and general formats with tables of expected
 * strings. The N forms group thousands with commas and the F forms do not; the digit is the number
 * of decimals. Doubles are first cut to 15 significant digits and floats to seven, then rounded to
 * the shown decimals, while a Decimal is rounded from its exact value. Halves go away from zero,
 * and a minus sign is dropped when only zeros are left to show.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace ss {
namespace {

// The N and F columns of a row differ only by the commas. All four texts have the same type, so
// swapped columns would still compile.
struct FixedCase {
  double value;
  const char* n0;
  const char* n2;
  const char* f0;
  const char* f2;
};

// Rounding happens twice. 123456789012345678 first becomes 123456789012346 followed by three
// zeros, and only then gets its commas and decimals. The sign is decided last: -0.4 is "0" without
// decimals but "-0.40" with two.
TEST(NumberFormatDouble, FixedFormatsRoundTheFifteenDigitForm) {
  const FixedCase cases[] = {
      {0.0, "0", "0.00", "0", "0.00"},
      {0.25, "0", "0.25", "0", "0.25"},
      {1234.4, "1,234", "1,234.40", "1234", "1234.40"},
      {1500.0, "1,500", "1,500.00", "1500", "1500.00"},
      // 2.675 and 1.005 lie just below the halves in binary; their 15-digit forms are halves.
      {2.675, "3", "2.68", "3", "2.68"},
      {1.005, "1", "1.01", "1", "1.01"},
      {0.5, "1", "0.50", "1", "0.50"},
      {2.5, "3", "2.50", "3", "2.50"},
      {-2.5, "-3", "-2.50", "-3", "-2.50"},
      {999.5, "1,000", "999.50", "1000", "999.50"},
      {9'999'999.995, "10,000,000", "10,000,000.00", "10000000", "10000000.00"},
      {-20'000.0, "-20,000", "-20,000.00", "-20000", "-20000.00"},
      {0.1 + 0.2, "0", "0.30", "0", "0.30"},
      {-0.001, "0", "0.00", "0", "0.00"},
      {-0.0, "0", "0.00", "0", "0.00"},
      {-0.4, "0", "-0.40", "0", "-0.40"},
      {123'456'789'012'345'678.0, "123,456,789,012,346,000", "123,456,789,012,346,000.00",
       "123456789012346000", "123456789012346000.00"},
      {1e20, "100,000,000,000,000,000,000", "100,000,000,000,000,000,000.00",
       "100000000000000000000", "100000000000000000000.00"},
      {12'345'678.9, "12,345,679", "12,345,678.90", "12345679", "12345678.90"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatN0(c.value), c.n0) << c.value;
    EXPECT_EQ(FormatN2(c.value), c.n2) << c.value;
    EXPECT_EQ(FormatF0(c.value), c.f0) << c.value;
    EXPECT_EQ(FormatF2(c.value), c.f2) << c.value;
  }
}

// Up to 15 significant digits with trailing zeros dropped. Notation turns scientific from 1E+15
// upwards and below 0.0001, and the exponent has a sign and at least two digits.
TEST(NumberFormatDouble, GeneralFormat) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {0.1 + 0.2, "0.3"},
      {123'456'789'012'345'678.0, "1.23456789012346E+17"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123'456'789'012'345.6, "123456789012346"},
      {999'999'999'999'999.9, "1E+15"},  // rounding to 15 digits carries into a new exponent
      {12.0, "12"},
      {12.3, "12.3"},
      {999.9, "999.9"},
      {12.345, "12.345"},
      {-12.5, "-12.5"},
      {0.0001, "0.0001"},
      {0.000123, "0.000123"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {1e100, "1E+100"},
      {-2.5e-10, "-2.5E-10"},
      {DBL_MAX, "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {0.0, "0"},
      {-0.0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
  }
}

// The f suffix matters: it picks the float overload. Widened to double, 0.1f would show as
// 0.100000001490116.
TEST(NumberFormatFloat, SevenDigitForm) {
  EXPECT_EQ(FormatGeneral(0.1f), "0.1");
  EXPECT_EQ(FormatGeneral(0.04999996f), "0.04999996");
  EXPECT_EQ(FormatGeneral(3.5f), "3.5");
  // Eight digits do not fit in seven, so this rounds and turns scientific, while 1234567 just fits
  // and stays plain.
  EXPECT_EQ(FormatGeneral(16777216.0f), "1.677722E+07");
  EXPECT_EQ(FormatGeneral(1234567.0f), "1234567");
  EXPECT_EQ(FormatGeneral(0.00001f), "1E-05");
  EXPECT_EQ(FormatGeneral(-0.0f), "0");
  EXPECT_EQ(FormatN2(2.675f), "2.68");
  EXPECT_EQ(FormatN0(1234.5f), "1,235");
  EXPECT_EQ(FormatF2(0.1f), "0.10");
  EXPECT_EQ(FormatF0(2.5f), "3");
}

TEST(NumberFormatFloat, TimesLoweredByTenthsShowTheirSevenDigits) {
  // 3.5 seconds less 0.1 per level, as the time lines compute it in float.
  const char* expected[] = {"3.4", "3.3",       "3.2", "3.1", "3",         "2.9", "2.8", "2.7",
                            "2.6", "2.5",       "2.4", "2.3", "2.2",       "2.1", "2",   "1.9",
                            "1.8", "1.7",       "1.6", "1.5", "1.4",       "1.3", "1.2", "1.1",
                            "1",   "0.8999999", "0.8", "0.7", "0.5999999", "0.5"};
  // Each time comes from one product and one subtraction, so errors do not add up over the levels.
  // The loop bound must match the 30 entries: k = 26 reads expected[25], "0.8999999".
  for (int k = 1; k <= 30; ++k) {
    float time = 3.5f - 0.1f * static_cast<float>(k);
    EXPECT_EQ(FormatGeneral(time), expected[k - 1]) << k;
  }
  // Subtracting 0.1 step by step drifts instead; the seventh digit shows it.
  float time = 3.5f;
  // Every subtraction rounds again. Six steps end at 2.900001, where the direct computation for k
  // = 6 gives 2.9.
  for (int k = 1; k <= 6; ++k) {
    time -= 0.1f;
  }
  EXPECT_EQ(FormatGeneral(time), "2.900001");
}

// No 15-digit step here: the 29-digit value keeps every digit.
TEST(NumberFormatDecimal, ExactValueHalvesAwayFromZero) {
  struct Case {
    const char* value;
    const char* n0;
    const char* n2;
    const char* f2;
  } cases[] = {
      {"1500", "1,500", "1,500.00", "1500.00"},
      {"2.675", "3", "2.68", "2.68"},
      {"2.665", "3", "2.67", "2.67"},
      {"-0.005", "0", "-0.01", "-0.01"},
      {"-0.004", "0", "0.00", "0.00"},
      {"0.49", "0", "0.49", "0.49"},
      {"0.010", "0", "0.01", "0.01"},
      {"0.00", "0", "0.00", "0.00"},
      {"12.345678", "12", "12.35", "12.35"},
      {"999999.995", "1,000,000", "1,000,000.00", "1000000.00"},
      {"79228162514264337593543950335", "79,228,162,514,264,337,593,543,950,335",
       "79,228,162,514,264,337,593,543,950,335.00", "79228162514264337593543950335.00"},
      {"0.0000000000000000000000000001", "0", "0.00", "0.00"},
  };
  for (const Case& c : cases) {
    // The result is dereferenced without a check, so each text in the table has to be one that
    // Parse accepts.
    Decimal d = *Decimal::Parse(c.value);
    EXPECT_EQ(FormatN0(d), c.n0) << c.value;
    EXPECT_EQ(FormatN2(d), c.n2) << c.value;
    EXPECT_EQ(FormatF2(d), c.f2) << c.value;
  }
  EXPECT_EQ(FormatF0(*Decimal::Parse("1234.5")), "1235");
}

TEST(NumberFormatNonFinite, NamedInEveryFormat) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
  // its own type and the list has no common element type to loop over.
  for (auto format : {+[](double v) { return FormatN0(v); }, +[](double v) { return FormatN2(v); },
                      +[](double v) { return FormatF0(v); }, +[](double v) { return FormatF2(v); },
                      +[](double v) { return FormatGeneral(v); },
                      +[](double v) { return FormatGeneral(static_cast<float>(v)); },
                      +[](double v) { return FormatN2(static_cast<float>(v)); }}) {
    EXPECT_EQ(format(nan), "NaN");
    EXPECT_EQ(format(inf), "Infinity");
    EXPECT_EQ(format(-inf), "-Infinity");
  }
}

}  // namespace
}  // namespace ss
