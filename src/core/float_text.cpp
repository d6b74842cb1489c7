#include "core/float_text.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/float_digits.h"

namespace ss {
namespace {

// A float's value and the bounds of the values that round to it: each is mantissa * 2^exponent;
// a bound belongs to the interval when the float's mantissa is even (halves round to even).
struct FloatInterval {
  uint64_t mantissa = 0;
  int exponent = 0;
  uint64_t lowMantissa = 0;
  int lowExponent = 0;
  uint64_t highMantissa = 0;
  int highExponent = 0;
  bool boundsIncluded = false;
};

// For a finite, nonzero magnitude.
FloatInterval IntervalOf(float magnitude) {
  const uint32_t bits = std::bit_cast<uint32_t>(magnitude);
  const uint32_t fraction = bits & 0x7F'FFFF;
  const int biased = static_cast<int>(bits >> 23);
  FloatInterval f;
  f.mantissa = biased == 0 ? fraction : fraction | 0x80'0000;
  f.exponent = (biased == 0 ? 1 : biased) - 150;
  f.boundsIncluded = f.mantissa % 2 == 0;
  f.highMantissa = 2 * f.mantissa + 1;
  f.highExponent = f.exponent - 1;
  if (fraction == 0 && biased > 1) {
    // A power of two: the float below is twice as close as the one above.
    f.lowMantissa = 4 * f.mantissa - 1;
    f.lowExponent = f.exponent - 2;
  } else {
    f.lowMantissa = 2 * f.mantissa - 1;
    f.lowExponent = f.exponent - 1;
  }
  return f;
}

constexpr int kMaxDigits = 9;  // enough for any float
// The magnitudes of the fast path, by the power of ten of their first digit: with candidates
// n * 10^q (n below 2 * 10^9, q from -16 to 14) and bounds below 2^26 times a power of two, every
// product of a power of five below fits in 64 bits.
constexpr int kLowestPower = -8;
constexpr int kHighestPower = 14;

constexpr uint64_t FivePower(int n) {
  uint64_t p = 1;
  for (int i = 0; i < n; ++i) {
    p *= 5;
  }
  return p;
}

// Compares a * 2^aExponent with b * 2^bExponent (a, b > 0, both below 2^64).
int CompareScaled(uint64_t a, int aExponent, uint64_t b, int bExponent) {
  const int aTop = std::bit_width(a) + aExponent;
  const int bTop = std::bit_width(b) + bExponent;
  if (aTop != bTop) {
    return aTop < bTop ? -1 : 1;
  }
  // The same top bit: the shift below keeps both within 64 bits.
  if (aExponent > bExponent) {
    a <<= aExponent - bExponent;
  } else {
    b <<= bExponent - aExponent;
  }
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Compares m * 2^e with n * 10^q * 2^extra (m, n > 0; |q| small enough for 64 bits).
int CompareWithDecimal(uint64_t m, int e, uint64_t n, int q, int extra) {
  if (q >= 0) {
    return CompareScaled(m, e, n * FivePower(q), q + extra);
  }
  // m * 2^e * 5^-q * 2^-q against n * 2^extra.
  return CompareScaled(m * FivePower(-q), e - q, n, extra);
}

// floor(m * 2^e * 10^s).
uint64_t ScaledFloor(uint64_t m, int e, int s) {
  if (s >= 0) {
    const uint64_t scaled = m * FivePower(s);
    const int shift = e + s;
    return shift >= 0 ? scaled << shift : scaled >> -shift;
  }
  const int shift = e + s;  // m * 2^(e + s) / 5^-s
  const uint64_t whole = shift >= 0 ? m << shift : m >> -shift;
  return whole / FivePower(-s);
}

bool Inside(const FloatInterval& f, uint64_t n, int q) {
  const int low = CompareWithDecimal(f.lowMantissa, f.lowExponent, n, q, 0);
  const int high = CompareWithDecimal(f.highMantissa, f.highExponent, n, q, 0);
  return f.boundsIncluded ? (low <= 0 && high >= 0) : (low < 0 && high > 0);
}

// Appends the whole number's digits.
void AppendWhole(std::string& out, uint64_t n) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) {
    out.push_back(reversed[--count]);
  }
}

// The float f's shortest digits: f is about digits * 10^exponent.
void AppendNotation(std::string& out, bool negative, const char* digits, int count, int exponent,
                    const FloatInterval& f) {
  if (negative) {
    out.push_back('-');
  }
  const int leading = exponent + count - 1;  // the power of ten of the first digit
  const int magnitude = leading < 0 ? -leading : leading;
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  const int fixedLength =
      exponent >= 0 ? count + exponent : (leading >= 0 ? count + 1 : count + 1 - leading);
  if (fixedLength <= scientificLength) {
    if (exponent > 0) {
      // Fixed notation writes a whole number's every digit, as printf's "%.0f" does, not the
      // shortest digits padded with zeros (35148432, not 35148430). It is a whole number: no
      // float that is not has shortest digits above its units, and it is below 10^14.
      AppendWhole(out, f.exponent >= 0 ? f.mantissa << f.exponent : f.mantissa >> -f.exponent);
    } else if (exponent == 0) {
      out.append(digits, static_cast<size_t>(count));
    } else if (leading >= 0) {
      out.append(digits, static_cast<size_t>(leading + 1));
      out.push_back('.');
      out.append(digits + leading + 1, static_cast<size_t>(count - leading - 1));
    } else {
      out += "0.";
      out.append(static_cast<size_t>(-leading - 1), '0');
      out.append(digits, static_cast<size_t>(count));
    }
    return;
  }
  out.push_back(digits[0]);
  if (count > 1) {
    out.push_back('.');
    out.append(digits + 1, static_cast<size_t>(count - 1));
  }
  out.push_back('e');
  out.push_back(leading < 0 ? '-' : '+');
  if (magnitude >= 100) {
    out.push_back(static_cast<char>('0' + magnitude / 100));
  }
  out.push_back(static_cast<char>('0' + magnitude / 10 % 10));
  out.push_back(static_cast<char>('0' + magnitude % 10));
}

// Appends n * 10^exponent, f's shortest digits, without n's trailing zeros.
void AppendDecimal(std::string& out, bool negative, uint64_t n, int exponent,
                   const FloatInterval& f) {
  while (n % 10 == 0) {
    n /= 10;
    ++exponent;
  }
  char reversed[20];
  int count = 0;
  for (; n != 0; n /= 10) {
    reversed[count++] = static_cast<char>('0' + n % 10);
  }
  char digits[20];
  for (int i = 0; i < count; ++i) {
    digits[i] = reversed[count - 1 - i];
  }
  AppendNotation(out, negative, digits, count, exponent, f);
}

// The power of ten of the magnitude's first digit when it lies in the fast path's range (-8 to
// 14); otherwise a number outside it.
int LeadingPowerOf(const FloatInterval& f, float magnitude) {
  int power = static_cast<int>(std::floor(std::log10(magnitude)));
  if (power < kLowestPower + 1 || power > kHighestPower - 1) {
    return power;
  }
  // log10 may be one off near powers of ten; 10^power <= value < 10^(power + 1) decides.
  if (CompareWithDecimal(f.mantissa, f.exponent, 1, power, 0) < 0) {
    --power;
  } else if (CompareWithDecimal(f.mantissa, f.exponent, 1, power + 1, 0) >= 0) {
    ++power;
  }
  return power;
}

// --- The exact conversion -----------------------------------------------------------------

DecimalDigits Digits(uint64_t m, int e) {
  return ExactDigits(std::ldexp(static_cast<double>(m), e));
}

// Compares two nonnegative values.
int CompareDigits(const DecimalDigits& a, const DecimalDigits& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
  }
  if (a.LeadingPower() != b.LeadingPower()) {
    return a.LeadingPower() < b.LeadingPower() ? -1 : 1;
  }
  const int lowest = a.exponent < b.exponent ? a.exponent : b.exponent;
  for (int power = a.LeadingPower(); power >= lowest; --power) {
    const char x = a.DigitAt(power);
    const char y = b.DigitAt(power);
    if (x != y) {
      return x < y ? -1 : 1;
    }
  }
  return 0;
}

bool ExactInside(const DecimalDigits& low, const DecimalDigits& high, bool included,
                 const DecimalDigits& candidate) {
  const int l = CompareDigits(low, candidate);
  const int h = CompareDigits(high, candidate);
  return included ? (l <= 0 && h >= 0) : (l < 0 && h > 0);
}

// The first `count` digits of value, as a number of their own.
DecimalDigits Truncated(const DecimalDigits& value, int count) {
  DecimalDigits t;
  const int power = value.LeadingPower();
  for (int i = 0; i < count; ++i) {
    t.digits.push_back(value.DigitAt(power - i));
  }
  t.exponent = power - count + 1;
  return t;
}

// One unit more in the last of `value`'s digits.
DecimalDigits NextUp(DecimalDigits value) {
  int i = static_cast<int>(value.digits.size()) - 1;
  for (; i >= 0 && value.digits[static_cast<size_t>(i)] == '9'; --i) {
    value.digits[static_cast<size_t>(i)] = '0';
  }
  if (i >= 0) {
    ++value.digits[static_cast<size_t>(i)];
  } else {
    value.digits.insert(value.digits.begin(), '1');
  }
  return value;
}

void Normalise(DecimalDigits& value) {
  while (!value.digits.empty() && value.digits.back() == '0') {
    value.digits.pop_back();
    ++value.exponent;
  }
}

}  // namespace

std::string ExactShortestFloat(float value) {
  std::string out;
  const bool negative = std::signbit(value);
  const float magnitude = std::fabs(value);
  if (magnitude == 0) {
    return negative ? "-0" : "0";
  }
  const FloatInterval f = IntervalOf(magnitude);
  const DecimalDigits exact = Digits(f.mantissa, f.exponent);
  const DecimalDigits low = Digits(f.lowMantissa, f.lowExponent);
  const DecimalDigits high = Digits(f.highMantissa, f.highExponent);
  for (int count = 1;; ++count) {
    DecimalDigits down = Truncated(exact, count);
    DecimalDigits up = NextUp(down);
    DecimalDigits nearest = exact;
    RoundToSignificant(nearest, count, TieRule::HalfEven);
    Normalise(down);
    Normalise(up);
    const DecimalDigits& other = CompareDigits(nearest, down) == 0 ? up : down;
    const DecimalDigits* chosen = nullptr;
    if (ExactInside(low, high, f.boundsIncluded, nearest)) {
      chosen = &nearest;
    } else if (ExactInside(low, high, f.boundsIncluded, other)) {
      chosen = &other;
    }
    if (chosen != nullptr) {
      AppendNotation(out, negative, chosen->digits.data(), static_cast<int>(chosen->digits.size()),
                     chosen->exponent, f);
      return out;
    }
  }
}

void AppendShortestFloat(std::string& out, float value) {
  const bool negative = std::signbit(value);
  const float magnitude = std::fabs(value);
  if (magnitude == 0) {
    out += negative ? "-0" : "0";
    return;
  }
  const FloatInterval f = IntervalOf(magnitude);
  const int power = LeadingPowerOf(f, magnitude);
  if (power < kLowestPower || power > kHighestPower) {
    out += ExactShortestFloat(value);
    return;
  }
  for (int count = 1; count <= kMaxDigits; ++count) {
    const int scale = count - 1 - power;  // candidates are n * 10^-scale
    const uint64_t down = ScaledFloor(f.mantissa, f.exponent, scale);
    const uint64_t up = down + 1;
    // The nearer of the two: the value against the point halfway between them.
    const int half = CompareWithDecimal(f.mantissa, f.exponent, 2 * down + 1, -scale, -1);
    const bool downNearer = half < 0 || (half == 0 && down % 2 == 0);
    const uint64_t nearest = downNearer ? down : up;
    const uint64_t other = downNearer ? up : down;
    uint64_t chosen = 0;
    if (Inside(f, nearest, -scale)) {
      chosen = nearest;
    } else if (Inside(f, other, -scale)) {
      chosen = other;
    }
    if (chosen != 0) {
      AppendDecimal(out, negative, chosen, -scale, f);
      return;
    }
  }
  out += ExactShortestFloat(value);  // not reached: nine digits always suffice
}

}  // namespace ss
