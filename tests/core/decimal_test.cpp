/*
 * Pins down a decimal number made of a sign, a 96-bit whole magnitude and a scale of 0 to 28
 * decimal places. Nearly all inputs are written as text, parsed, put through one operation and
 * compared as text again, because the text shows the scale while == ignores it. The checked
 * operations report overflow as an empty optional, whereas the operators saturate, so each style
 * has its own test. Conversions to and from double are tested with chosen ties and limits, then
 * with seeded random values, where the expected double comes from strtod.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace ss {
namespace {

// A text that doesn't parse is recorded as a failure but doesn't stop the test: the caller carries
// on with zero, so look for the first failure in the output.
Decimal D(const char* text) {
  std::optional<Decimal> d = Decimal::Parse(text);
  EXPECT_TRUE(d.has_value()) << text;
  return d.value_or(Decimal());
}

// Maps an empty result to "none", so a table can hold overflow and ordinary results in the same
// column of strings.
std::string Text(const std::optional<Decimal>& d) {
  return d ? d->ToString() : "none";
}

// This is 2^96 - 1, the largest magnitude: all three 32-bit words are full of ones. One more unit
// is already out of range.
constexpr const char* kMax = "79228162514264337593543950335";

TEST(DecimalText, ParseKeepsScaleAndRoundTrips) {
  for (const char* text :
       {"0", "0.00", "7", "-12.340", "0.5", "1000000", kMax, "-79228162514264337593543950335",
        "0.0000000000000000000000000001", "7.9228162514264337593543950335",
        "-7.9228162514264337593543950335", "-0.0000000000000000000000000001"}) {
    EXPECT_EQ(D(text).ToString(), text);
    // The longest texts in the list have 31 characters: a sign, 29 digits and a point.
    // kMaxTextLength has to cover at least those.
    std::array<char, Decimal::kMaxTextLength> buffer;
    EXPECT_EQ(D(text).Format(buffer), text) << "the writer's text is the same";
  }
  EXPECT_EQ(D("0.00").Scale(), 2);
  EXPECT_EQ(D("-12.340").Scale(), 3);
  // Leading zeros are accepted but not kept, so this input can't be in the round-trip list above.
  EXPECT_EQ(D("007").ToString(), "7");
}

TEST(DecimalText, NegativeZeroIsZero) {
  // Zero loses its sign but keeps its scale, whether it comes from parsing, negation or a product.
  // Below, -0.1 times 0 has scale 1 + 0, which gives "0.0" and not "-0.0".
  Decimal z = D("-0.00");
  EXPECT_FALSE(z.IsNegative());
  EXPECT_EQ(z.ToString(), "0.00");
  EXPECT_EQ((-Decimal()).ToString(), "0");
  EXPECT_EQ(Text(Decimal::CheckedMul(D("-0.1"), D("0"))), "0.0");
}

TEST(DecimalText, ParseRejectsAnythingElse) {
  // Parse takes the whole text or nothing: no spaces, plus sign, exponent or bare point. It also
  // doesn't round to make digits fit, unlike the arithmetic: 29 decimals are refused here, while a
  // product that long is rounded to 28.
  for (const char* text :
       {"", "-", "1.", ".5", "+1", "1e5", " 1", "1 ", "1,000", "--1", "1.2.3", "0x10", "1-",
        "79228162514264337593543950336",       // 2^96
        "0.00000000000000000000000000001",     // scale 29
        "7922816251426433759354395033.60"}) {  // 2^96 / 10 with scale 2: magnitude too big
    EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
  }
}

TEST(DecimalText, IntegersAndParts) {
  EXPECT_EQ(Decimal::FromInt(0).ToString(), "0");
  EXPECT_EQ(Decimal::FromInt(-5).ToString(), "-5");
  // The magnitude 2^63 has no positive int64_t, so FromInt can't get it by plainly negating the
  // argument in that type.
  EXPECT_EQ(Decimal::FromInt(std::numeric_limits<int64_t>::min()).ToString(),
            "-9223372036854775808");
  EXPECT_EQ(Decimal::FromInt(250'000).Scale(), 0);

  Decimal max = D(kMax);
  EXPECT_EQ(max.Lo(), 0xFFFFFFFFu);
  EXPECT_EQ(max.Mid(), 0xFFFFFFFFu);
  EXPECT_EQ(max.Hi(), 0xFFFFFFFFu);
  Decimal d = D("-4294967296.123");  // magnitude 1000 * 2^32 + 123
  EXPECT_EQ(d.Lo(), 123u);
  EXPECT_EQ(d.Mid(), 1000u);
  EXPECT_EQ(d.Hi(), 0u);
  // The words go in from low to high, followed by the sign and the scale. The magnitude
  // 4294967296123 with scale 3 gives back the same text.
  std::optional<Decimal> rebuilt = Decimal::FromParts(d.Lo(), d.Mid(), d.Hi(), true, 3);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->ToString(), "-4294967296.123");
  // A scale outside 0 to 28 gives an empty result and is not clamped. A set sign on a zero
  // magnitude is accepted and dropped.
  EXPECT_FALSE(Decimal::FromParts(1, 0, 0, false, 29));
  EXPECT_FALSE(Decimal::FromParts(1, 0, 0, false, -1));
  EXPECT_FALSE(Decimal::FromParts(0, 0, 0, true, 0)->IsNegative());
  EXPECT_EQ(Decimal::Max().ToString(), kMax);
  EXPECT_EQ(Decimal::Min().ToString(), std::string("-") + kMax);
}

// One row of the arithmetic table. The expected result is text, so a right value with a wrong
// scale still fails.
struct ArithmeticCase {
  const char* a;
  char op;
  const char* b;
  const char* expected;  // "none" for overflow or division by zero
};

// Whatever is not '+', '-' or '*' divides, so a mistyped operator in a row would be tested as a
// division.
std::optional<Decimal> Apply(const Decimal& a, char op, const Decimal& b) {
  switch (op) {
    case '+':
      return Decimal::CheckedAdd(a, b);
    case '-':
      return Decimal::CheckedSub(a, b);
    case '*':
      return Decimal::CheckedMul(a, b);
    default:
      return Decimal::CheckedDiv(a, b);
  }
}

// A result too long for 96 bits gives up decimals until it fits, and fails only if it doesn't fit
// at scale 0. For example, 3.9614081257132168796771975168 times 2 has the magnitude 2^96 at scale
// 28, one too many, so it is rounded to 27 decimals and ends in 5034.
TEST(DecimalArithmetic, ResultValueAndScale) {
  // Quotients start from the difference of the scales: 10.00 / 2 stays at two decimals as 5.00,
  // while 0.10 / 4 needs a third and becomes 0.025. With 1 / 0.5 the difference is negative and
  // the scale is 0. Endless quotients stop at scale 28 or at the 96-bit limit: 10 / 3 has 28
  // decimals, but 100 / 3 only 27, as one more digit would pass 2^96.
  const ArithmeticCase cases[] = {
      // Sums: scale is the larger of the two.
      {"1.1", '+', "2.22", "3.32"},
      {"1.10", '-', "1.1", "0.00"},
      {"5", '-', "7.5", "-2.5"},
      {"-1.25", '+', "-0.75", "-2.00"},
      {"0.5", '-', "0.50", "0.00"},
      {kMax, '+', "0.4", kMax},    // scale dropped to 0, rounded down
      {kMax, '+', "0.5", "none"},  // rounds to 2^96
      {kMax, '+', "1", "none"},
      {kMax, '-', "-1", "none"},
      {"-79228162514264337593543950335", '-', "1", "none"},
      {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
      // Sum too long at scale 1: half to even at scale 0.
      {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
      {"79228162514264337593543950333", '+', "0.5", "79228162514264337593543950334"},
      // Products carry both scales.
      {"0.5", '*', "0.02", "0.010"},
      {"-1.5", '*', "2", "-3.0"},
      {"0.5", '*', "0.98", "0.490"},
      {"0.75", '*', "1", "0.75"},
      {"250000", '*', "350", "87500000"},
      // Beyond scale 28 the product is rounded half to even at 28.
      {"0.5", '*', "0.0000000000000000000000000003", "0.0000000000000000000000000002"},
      {"0.5", '*', "0.0000000000000000000000000005", "0.0000000000000000000000000002"},
      {"0.5", '*', "0.0000000000000000000000000007", "0.0000000000000000000000000004"},
      {"0.0000000000001", '*', "0.0000000000000001", "0.0000000000000000000000000000"},
      // Too long for 96 bits: the scale gives way before it overflows.
      {"7922816251426433759354395033.5", '*', "10", "79228162514264337593543950335"},
      {"3.9614081257132168796771975168", '*', "2", "7.922816251426433759354395034"},
      {"3.9614081257132168796771975168", '*', "3", "11.884224377139650639031592550"},
      {kMax, '*', "2", "none"},
      {"-79228162514264337593543950335", '*', "1.1", "none"},
      // Quotients: exact ones keep the scale difference, inexact ones get every digit that fits.
      {"2", '/', "100", "0.02"},
      {"10", '/', "100", "0.1"},
      {"100", '/', "100", "1"},
      {"98", '/', "100", "0.98"},
      {"10.00", '/', "2", "5.00"},
      {"1", '/', "0.5", "2"},
      {"10", '/', "0.5", "20"},
      {"0.10", '/', "4", "0.025"},
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"10", '/', "3", "3.3333333333333333333333333333"},
      {"100", '/', "3", "33.333333333333333333333333333"},
      {"-1", '/', "8", "-0.125"},
      {"2500000", '/', "1000", "2500"},
      {"999999999", '/', "1000", "999999.999"},
      {"0", '/', "7", "0"},
      {"0.000", '/', "7", "0.000"},
      {"1", '/', "0", "none"},
      {"0", '/', "0.00", "none"},
      {kMax, '/', "0.1", "none"},
      {kMax, '/', "2", "39614081257132168796771975168"},  // .5 rounds to the even neighbour
      {"79228162514264337593543950333", '/', "2", "39614081257132168796771975166"},
  };
  for (const ArithmeticCase& c : cases) {
    EXPECT_EQ(Text(Apply(D(c.a), c.op, D(c.b))), c.expected) << c.a << " " << c.op << " " << c.b;
  }
}

// A saturated result takes the sign of the true one: max times -2 gives the minimum, and the
// minimum times itself the maximum. Division by zero follows the sign of the dividend.
TEST(DecimalArithmetic, OperatorsSaturateInsteadOfOverflowing) {
  Decimal max = Decimal::Max();
  Decimal min = Decimal::Min();
  EXPECT_EQ(max + Decimal::FromInt(1), max);
  EXPECT_EQ(min - Decimal::FromInt(1), min);
  EXPECT_EQ(max * Decimal::FromInt(-2), min);
  EXPECT_EQ(min * min, max);
  EXPECT_EQ(Decimal::FromInt(1) / Decimal(), max);
  EXPECT_EQ(Decimal::FromInt(-1) / Decimal(), min);
  // Zero divided by zero has no sign to follow, so it gives zero and not a limit.
  EXPECT_EQ(Decimal() / Decimal(), Decimal());
  EXPECT_EQ((D("0.5") * D("0.02")).ToString(), "0.010");
  EXPECT_EQ((D("1.5") - D("0.25") + D("1")).ToString(), "2.25");
}

TEST(DecimalCompare, NumericAcrossScales) {
  // Equality goes by value, so two equal decimals may print different texts. Code that cares about
  // the scale has to compare the text or Scale().
  EXPECT_EQ(D("1.0"), D("1.00"));
  EXPECT_EQ(D("0"), D("-0.000"));
  EXPECT_LT(D("1.0"), D("1.01"));
  EXPECT_LT(D("0.09"), D("0.1"));
  EXPECT_LT(D("-2"), D("-1.5"));
  EXPECT_LT(D("-0.0000000000000000000000000001"), D("0"));
  EXPECT_GT(Decimal::Max(), D("79228162514264337593543950334"));
  // Bringing both to scale 1 turns the right side into 79228162514264337593543950340, which is
  // past 96 bits. Cut to 96 bits it would wrap to 4 and reverse the order, so the comparison needs
  // more room than the stored magnitude.
  EXPECT_LT(D("7922816251426433759354395033.5"), D("7922816251426433759354395034"));
  EXPECT_GT(D("-7922816251426433759354395033.5"), D("-7922816251426433759354395034"));
  EXPECT_LT(Decimal::Min(), Decimal::Max());
  EXPECT_GT(D("1000"), D("999.9999999999999999999999999"));
  EXPECT_TRUE((D("2.50") <=> D("2.5")) == 0);
}

// A tie is judged on all the digits dropped: 2.345 is exactly half way and goes to the even 2.34,
// but 2.3450001 is past half and goes up to 2.35. Rounding only removes decimals, so 7 at two
// places stays "7", while 1.000 keeps two of its zeros.
TEST(DecimalRound, TiesToEvenAndKeepsShortValues) {
  struct Case {
    const char* value;
    int places;
    const char* expected;
  } cases[] = {
      {"2.345", 2, "2.34"},
      {"2.355", 2, "2.36"},
      {"2.3450001", 2, "2.35"},
      {"0.010", 2, "0.01"},
      {"0.5", 2, "0.5"},
      {"1.000", 2, "1.00"},
      {"1.5", 0, "2"},
      {"2.5", 0, "2"},
      {"-2.5", 0, "-2"},
      {"-0.005", 2, "0.00"},
      {"-0.015", 2, "-0.02"},
      {"7", 2, "7"},
      {"0.490", 2, "0.49"},
      {"0.995", 2, "1.00"},
      {"7922816251426433759354395033.5", 0, "7922816251426433759354395034"},
      {"1.23", -3, "1"},
      {"1.23", 40, "1.23"},
  };
  for (const Case& c : cases) {
    // Places outside the valid range are accepted: -3 acts like 0, and 40 leaves the value as it
    // is because it has fewer decimals already.
    Decimal r = D(c.value).Round(c.places);
    EXPECT_EQ(r.ToString(), c.expected) << c.value << " to " << c.places;
    // A small negative value can round to zero, as -0.005 does at two places, and the sign must go
    // with it.
    EXPECT_FALSE(r.IsZero() && r.IsNegative());
  }
}

// Rounding to 15 significant digits hides the binary error of a double: 2.675 is stored slightly
// below that value, yet its first 15 digits round to 2.67500000000000, and dropping the zeros
// gives 2.675.
TEST(DecimalFromDouble, FifteenDigitsHalfEvenWithoutTrailingZeros) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {0.1, "0.1"},
      {100.0, "100"},
      {0.5, "0.5"},
      {2.675, "2.675"},
      {1.005, "1.005"},
      {0.1 + 0.2, "0.3"},
      {0.49999999999999994, "0.5"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {123456789.123456789, "123456789.123457"},
      {-1234.5, "-1234.5"},
      {1e15 + 0.3, "1000000000000000"},
      // Exactly representable ties at the 16th digit go to the even neighbour.
      {1234567890123455.0, "1234567890123460"},
      {1234567890123445.0, "1234567890123440"},
      {1e28, "10000000000000000000000000000"},
      {std::nextafter(0x1p96, 0.0), "79228162514264300000000000000"},
      {-std::nextafter(0x1p96, 0.0), "-79228162514264300000000000000"},
      // Scale is capped at 28.
      {1e-28, "0.0000000000000000000000000001"},
      {1.23456789e-20, "0.0000000000000000000123456789"},
      {1e-29, "0"},
      {-0.0, "0"},
      {0.0, "0"},
  };
  for (const Case& c : cases) {
    std::optional<Decimal> d = Decimal::FromDouble(c.value);
    EXPECT_EQ(Text(d), c.expected) << c.value;
  }
  // The limit applies to the double before rounding. At 15 digits 2^96 would become
  // 79228162514264300000000000000, which fits, but it is refused all the same. Values too large
  // give nothing, while values too small, such as 1e-29, become zero.
  EXPECT_FALSE(Decimal::FromDouble(0x1p96));
  EXPECT_FALSE(Decimal::FromDouble(-0x1p96));
  EXPECT_FALSE(Decimal::FromDouble(1e300));
  EXPECT_FALSE(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(Decimal::FromDouble(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(Decimal::FromDouble(-std::numeric_limits<double>::infinity()));
}

TEST(DecimalFromDouble, ShortDecimalsRoundTripThroughDouble) {
  // Any decimal of at most 15 significant digits survives double -> Decimal -> double.
  std::mt19937_64 rng(12345);
  for (int i = 0; i < 5000; ++i) {
    // The mantissa lies between -5e14 and 5e14 - 1, so it has at most 15 digits, the most that
    // FromDouble keeps.
    int64_t mantissa = static_cast<int64_t>(rng() % 1'000'000'000'000'000) - 500'000'000'000'000;
    int scale = static_cast<int>(rng() % 16);
    std::string text = std::to_string(mantissa) + "e-" + std::to_string(scale);
    double value = std::strtod(text.c_str(), nullptr);
    std::optional<Decimal> d = Decimal::FromDouble(value);
    ASSERT_TRUE(d) << text;
    EXPECT_EQ(d->ToDouble(), value) << text << " -> " << d->ToString();
    // Dropped trailing zeros can make the scale smaller than the one written: 1200e-3 comes back
    // as 1.2 with scale 1.
    EXPECT_LE(d->Scale(), scale) << text;
  }
}

// 9007199254740993 is 2^53 + 1, half way between two doubles, and goes to the even one below. With
// .000000000001 added it must go up, so the conversion can't discard low digits before it rounds.
// The rows 16e18 and 32e18 lie on either side of 2^64.
TEST(DecimalToDouble, CorrectlyRounded) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"0.1", 0.1},
      {"2.675", 2.675},
      {"-1.5", -1.5},
      {"0.0000000000000000000000000001", 1e-28},
      {kMax, 0x1p96},
      {"9007199254740993", 9007199254740992.0},  // tie: even mantissa
      {"9007199254740995", 9007199254740996.0},
      {"9007199254740993.000000000001", 9007199254740994.0},
      {"0.30000000000000004", 0.30000000000000004},
      {"16000000000000000000", 16e18},
      {"32000000000000000000", 32e18},
      {"0.00", 0.0},
  };
  for (const Case& c : cases) {
    // The comparison is exact on purpose: a result one step away from the nearest double is a
    // failure.
    EXPECT_EQ(D(c.text).ToDouble(), c.expected) << c.text;
  }
}

TEST(DecimalToDouble, MatchesCorrectlyRoundedParsingOfItsText) {
  // strtod rounds correctly; random magnitudes and scales must agree with it.
  std::mt19937_64 rng(777);
  for (int i = 0; i < 5000; ++i) {
    // The random shift of 0 to 31 varies the length of the high word. Without it nearly all
    // magnitudes would be close to the full 96 bits.
    uint32_t hi = static_cast<uint32_t>(rng()) >> (rng() % 32);
    std::optional<Decimal> d =
        Decimal::FromParts(static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng()), hi,
                           rng() % 2 == 0, static_cast<int>(rng() % 29));
    // The scale is taken modulo 29, so it stays within 0 to 28 and FromParts has no reason to
    // refuse.
    ASSERT_TRUE(d);
    std::string text = d->ToString();
    EXPECT_EQ(d->ToDouble(), std::strtod(text.c_str(), nullptr)) << text;
  }
}

}  // namespace
}  // namespace ss
