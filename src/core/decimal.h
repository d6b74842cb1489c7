// Decimal: a 128-bit decimal number for prices and cost reductions.
//
// The value is (-1)^sign * magnitude / 10^scale with a 96-bit unsigned magnitude and a scale of
// 0..28. The scale is part of the value's identity (1.0 and 1.00 compare equal but print
// differently) and survives text round trips. Zero is never negative.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ss {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  // Zero with scale 0.
  constexpr Decimal() = default;

  // From the three 32-bit words of the magnitude (lo is least significant). nullopt when the
  // scale is outside 0..28. A zero magnitude is never negative.
  static std::optional<Decimal> FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative,
                                          int scale);
  // Integer with scale 0.
  static Decimal FromInt(int64_t value);
  // At most 15 significant digits, the last rounded half to even, no trailing zeros (0.1 -> 0.1,
  // 100.0 -> 100); a value that rounds to zero at 28 places gives 0. nullopt for NaN, infinities
  // and magnitudes of 2^96 or more.
  static std::optional<Decimal> FromDouble(double value);
  // Parses the text of ToString: optional '-', digits, optionally '.' and digits. Keeps the
  // scale ("0.00" has scale 2). nullopt for any other text, a magnitude of 2^96 or more or a
  // scale above 28.
  static std::optional<Decimal> Parse(std::string_view text);

  // Smallest and largest values: -(2^96 - 1) and 2^96 - 1, scale 0.
  static Decimal Min();
  static Decimal Max();

  // Nearest double (correctly rounded, ties to even).
  double ToDouble() const;
  // Invariant text with exactly Scale() fractional digits: "0.00", "-12.340", "7".
  std::string ToString() const;
  // The longest such text: a sign, 29 digits and the point.
  static constexpr size_t kMaxTextLength = 31;
  // The same text written into `buffer`, for writers that must not allocate.
  std::string_view Format(std::array<char, kMaxTextLength>& buffer) const;

  constexpr int Scale() const { return scale_; }
  constexpr bool IsNegative() const { return negative_; }
  constexpr bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
  constexpr uint32_t Lo() const { return lo_; }
  constexpr uint32_t Mid() const { return mid_; }
  constexpr uint32_t Hi() const { return hi_; }

  // Rounded to `places` fractional digits (clamped to 0..28), ties to even. A value with
  // `places` or fewer digits comes back unchanged, scale included.
  Decimal Round(int places) const;
  Decimal Abs() const;
  Decimal operator-() const;

  // Exact arithmetic. Sum and difference have scale max(a, b); a product has scale
  // a + b. When the exact result does not fit 96 bits (or the scale would pass 28) the scale is
  // reduced with half-even rounding; nullopt only when the value does not fit even at scale 0.
  static std::optional<Decimal> CheckedAdd(const Decimal& a, const Decimal& b);
  static std::optional<Decimal> CheckedSub(const Decimal& a, const Decimal& b);
  static std::optional<Decimal> CheckedMul(const Decimal& a, const Decimal& b);
  // An exact quotient keeps scale a - b (at least 0; 10.00 / 2 = 5.00, 2 / 100 = 0.02,
  // 10 / 100 = 0.1); an inexact one has as many digits as fit, up to scale 28, rounded half to
  // even, with no trailing zeros. nullopt when b is zero or the quotient overflows.
  static std::optional<Decimal> CheckedDiv(const Decimal& a, const Decimal& b);

  // The operators saturate: on overflow they return Max() or Min() with the sign of the true
  // result; division by zero returns Max() or Min() by the sign of a (zero for 0 / 0). Use the
  // Checked forms where an overflow must be seen.
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);

  // Numeric comparison: 1.0 == 1.00. Weak ordering because equal values may differ in scale.
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);

 private:
  friend class DecimalBuilder;
  uint32_t lo_ = 0;
  uint32_t mid_ = 0;
  uint32_t hi_ = 0;
  uint8_t scale_ = 0;
  bool negative_ = false;
};

}  // namespace ss
