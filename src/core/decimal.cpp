#include "core/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/float_digits.h"
#include "core/short_digits.h"

namespace ss {
namespace {

__extension__ typedef unsigned __int128 U128;

constexpr U128 kMagnitudeLimit = U128{1} << 96;  // first magnitude that does not fit

// Divides by a 32-bit divisor in 32-bit steps and returns the remainder. No 128-bit division
// on purpose: the wasm32 runtime's 128-bit modulo helper needs stack-protector symbols that the
// module does not provide, and the compiler turns a division next to a remainder into it.
uint32_t DivideSmall(U128& value, uint32_t divisor) {
  uint64_t remainder = 0;
  U128 quotient = 0;
  for (int shift = 96; shift >= 0; shift -= 32) {
    uint64_t part = (remainder << 32) | static_cast<uint32_t>(value >> shift);
    quotient |= U128{part / divisor} << shift;
    remainder = part % divisor;
  }
  value = quotient;
  return static_cast<uint32_t>(remainder);
}

constexpr U128 PowerOfTen(int n) {
  U128 result = 1;
  for (int i = 0; i < n; ++i) {
    result *= 10;
  }
  return result;
}

int BitLength(U128 value) {
  uint64_t high = static_cast<uint64_t>(value >> 64);
  if (high != 0) {
    return 128 - std::countl_zero(high);
  }
  return 64 - std::countl_zero(static_cast<uint64_t>(value));
}

// Unsigned 256-bit integer for intermediate results: aligned sums (< 2^190) and products (< 2^192).
struct U256 {
  std::array<uint64_t, 4> w{};

  static U256 From(U128 value) {
    U256 r;
    r.w[0] = static_cast<uint64_t>(value);
    r.w[1] = static_cast<uint64_t>(value >> 64);
    return r;
  }

  bool FitsMagnitude() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  U128 Low128() const { return (U128{w[1]} << 64) | w[0]; }
  bool IsZero() const { return w[0] == 0 && w[1] == 0 && w[2] == 0 && w[3] == 0; }
  bool IsOdd() const { return (w[0] & 1) != 0; }

  void MultiplySmall(uint64_t factor) {
    U128 carry = 0;
    for (uint64_t& word : w) {
      U128 product = U128{word} * factor + carry;
      word = static_cast<uint64_t>(product);
      carry = product >> 64;
    }
  }

  void MultiplyPowerOfTen(int n) {
    for (; n >= 19; n -= 19) {
      MultiplySmall(static_cast<uint64_t>(PowerOfTen(19)));
    }
    if (n > 0) {
      MultiplySmall(static_cast<uint64_t>(PowerOfTen(n)));
    }
  }

  // Divides in place, returns the remainder.
  uint32_t DivideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = 3; i >= 0; --i) {
      uint64_t& word = w[static_cast<size_t>(i)];
      uint64_t high = (remainder << 32) | (word >> 32);
      uint64_t highQuotient = high / divisor;
      remainder = high % divisor;
      uint64_t low = (remainder << 32) | (word & 0xFFFFFFFFu);
      word = (highQuotient << 32) | (low / divisor);
      remainder = low % divisor;
    }
    return static_cast<uint32_t>(remainder);
  }

  void AddSmall(uint64_t value) {
    for (uint64_t& word : w) {
      word += value;
      if (word >= value) {
        return;
      }
      value = 1;
    }
  }

  void Add(const U256& other) {
    uint64_t carry = 0;
    for (size_t i = 0; i < 4; ++i) {
      U128 sum = U128{w[i]} + other.w[i] + carry;
      w[i] = static_cast<uint64_t>(sum);
      carry = static_cast<uint64_t>(sum >> 64);
    }
  }

  // Requires *this >= other.
  void Subtract(const U256& other) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < 4; ++i) {
      uint64_t a = w[i];
      uint64_t b = other.w[i];
      w[i] = a - b - borrow;
      borrow = (a < b || (a == b && borrow != 0)) ? 1 : 0;
    }
  }

  int Compare(const U256& other) const {
    for (int i = 3; i >= 0; --i) {
      size_t k = static_cast<size_t>(i);
      if (w[k] != other.w[k]) {
        return w[k] < other.w[k] ? -1 : 1;
      }
    }
    return 0;
  }

  bool Bit(int index) const {
    return ((w[static_cast<size_t>(index / 64)] >> (index % 64)) & 1) != 0;
  }
  void SetBit(int index) { w[static_cast<size_t>(index / 64)] |= uint64_t{1} << (index % 64); }

  int BitLength() const {
    for (int i = 3; i >= 0; --i) {
      if (w[static_cast<size_t>(i)] != 0) {
        return i * 64 + 64 - std::countl_zero(w[static_cast<size_t>(i)]);
      }
    }
    return 0;
  }

  static U256 Multiply(U128 a, U128 b) {
    std::array<uint64_t, 2> x = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
    std::array<uint64_t, 2> y = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
    U256 r;
    for (size_t i = 0; i < 2; ++i) {
      U128 carry = 0;
      for (size_t j = 0; j < 2; ++j) {
        U128 t = U128{x[i]} * y[j] + r.w[i + j] + carry;
        r.w[i + j] = static_cast<uint64_t>(t);
        carry = t >> 64;
      }
      r.w[i + 2] = static_cast<uint64_t>(carry);
    }
    return r;
  }
};

// Long division of a 256-bit numerator by a divisor below 2^126: quotient and remainder.
U256 DivideWide(const U256& numerator, U128 divisor, U128& remainder) {
  U256 quotient;
  if (numerator.BitLength() <= 64 && (divisor >> 64) == 0) {
    uint64_t n = numerator.w[0];
    uint64_t d = static_cast<uint64_t>(divisor);
    quotient.w[0] = n / d;
    remainder = n % d;
    return quotient;
  }
  remainder = 0;
  for (int i = numerator.BitLength() - 1; i >= 0; --i) {
    remainder = (remainder << 1) | (numerator.Bit(i) ? 1 : 0);
    if (remainder >= divisor) {
      remainder -= divisor;
      quotient.SetBit(i);
    }
  }
  return quotient;
}

// Drops `count` decimal digits of `magnitude`, rounding half to even once, with all dropped
// digits taken into account.
U256 DropDigitsHalfEven(U256 magnitude, int count) {
  if (count <= 0) {
    return magnitude;
  }
  uint64_t lastDigit = 0;
  bool sticky = false;
  for (int i = 0; i < count; ++i) {
    sticky = sticky || lastDigit != 0;
    lastDigit = magnitude.DivideSmall(10);
  }
  if (lastDigit > 5 || (lastDigit == 5 && (sticky || magnitude.IsOdd()))) {
    magnitude.AddSmall(1);
  }
  return magnitude;
}

U128 MagnitudeOf(const Decimal& d) {
  return (U128{d.Hi()} << 64) | (U128{d.Mid()} << 32) | d.Lo();
}

}  // namespace

// Builds a Decimal from an exact intermediate result: lowers the scale to 28 and then as far as
// needed for the magnitude to fit 96 bits, rounding once, half to even.
class DecimalBuilder {
 public:
  static std::optional<Decimal> Make(const U256& magnitude, int scale, bool negative) {
    int drop = std::max(0, scale - Decimal::kMaxScale);
    U256 truncated = magnitude;
    for (int i = 0; i < drop; ++i) {
      truncated.DivideSmall(10);
    }
    while (!truncated.FitsMagnitude() && scale - drop > 0) {
      truncated.DivideSmall(10);
      ++drop;
    }
    if (!truncated.FitsMagnitude()) {
      return std::nullopt;
    }
    U256 rounded = DropDigitsHalfEven(magnitude, drop);
    if (!rounded.FitsMagnitude()) {
      // Rounding carried up to exactly 2^96; one more digit (a 6) has to go.
      if (scale - drop == 0) {
        return std::nullopt;
      }
      rounded = DropDigitsHalfEven(rounded, 1);
      ++drop;
    }
    return FromMagnitude(rounded.Low128(), scale - drop, negative);
  }

  static Decimal FromMagnitude(U128 magnitude, int scale, bool negative) {
    Decimal d;
    d.lo_ = static_cast<uint32_t>(magnitude);
    d.mid_ = static_cast<uint32_t>(magnitude >> 32);
    d.hi_ = static_cast<uint32_t>(magnitude >> 64);
    d.scale_ = static_cast<uint8_t>(scale);
    d.negative_ = negative && magnitude != 0;
    return d;
  }

  // Both magnitudes at the larger scale.
  static int Align(const Decimal& a, const Decimal& b, U256& ma, U256& mb) {
    ma = U256::From(MagnitudeOf(a));
    mb = U256::From(MagnitudeOf(b));
    int scale = std::max(a.Scale(), b.Scale());
    ma.MultiplyPowerOfTen(scale - a.Scale());
    mb.MultiplyPowerOfTen(scale - b.Scale());
    return scale;
  }

  static std::optional<Decimal> AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    U256 ma;
    U256 mb;
    int scale = Align(a, b, ma, mb);
    bool negA = a.IsNegative();
    bool negB = b.IsNegative() != negateB && !b.IsZero();
    if (negA == negB) {
      ma.Add(mb);
      return Make(ma, scale, negA);
    }
    if (ma.Compare(mb) >= 0) {
      ma.Subtract(mb);
      return Make(ma, scale, negA);
    }
    mb.Subtract(ma);
    return Make(mb, scale, negB);
  }
};

std::optional<Decimal> Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative,
                                          int scale) {
  if (scale < 0 || scale > kMaxScale) {
    return std::nullopt;
  }
  U128 magnitude = (U128{hi} << 64) | (U128{mid} << 32) | lo;
  return DecimalBuilder::FromMagnitude(magnitude, scale, negative);
}

Decimal Decimal::FromInt(int64_t value) {
  // Negate in unsigned arithmetic so that INT64_MIN is well defined.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return DecimalBuilder::FromMagnitude(magnitude, 0, value < 0);
}

namespace {

// The Decimal of digits already rounded to at most 28 fractional places and below 2^96.
Decimal FromRoundedDigits(DigitsView digits) {
  if (digits.digits.empty()) {
    return Decimal();
  }
  U128 magnitude = 0;
  for (char c : digits.digits) {
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
  }
  int scale = 0;
  if (digits.exponent >= 0) {
    // Below 2^96 by the check in FromDouble: 15 digits rounded from a double below 2^96 stay
    // below it.
    magnitude *= PowerOfTen(digits.exponent);
  } else {
    scale = -digits.exponent;
  }
  return DecimalBuilder::FromMagnitude(magnitude, scale, digits.negative);
}

}  // namespace

std::optional<Decimal> Decimal::FromDouble(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 0x1p96) {
    return std::nullopt;
  }
  // Most values (every cash balance with whole cents) have short digits, which are then exactly
  // the rounded form below (see short_digits.h), as long as none lies beyond the 28th place.
  ShortDigits quick;
  if (FifteenDigitForm(value, quick) && quick.exponent >= -kMaxScale) {
    return FromRoundedDigits(quick.View());
  }
  DecimalDigits digits = ExactDigits(value);
  if (digits.digits.empty()) {
    return Decimal();
  }
  // One rounding at the lower of the two limits: the 15th significant digit and the 28th
  // fractional digit. Rounding twice could move a value across a tie.
  int minPower = std::max(digits.LeadingPower() - 14, -kMaxScale);
  RoundBelowPower(digits, minPower, TieRule::HalfEven);
  return FromRoundedDigits(digits.View());
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  U128 magnitude = 0;
  int scale = 0;
  bool inFraction = false;
  int integerDigits = 0;
  int fractionDigits = 0;
  for (; pos < text.size(); ++pos) {
    char c = text[pos];
    if (c == '.' && !inFraction) {
      inFraction = true;
      continue;
    }
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    if (magnitude >= kMagnitudeLimit) {
      return std::nullopt;
    }
    if (inFraction) {
      ++fractionDigits;
      ++scale;
    } else {
      ++integerDigits;
    }
  }
  if (integerDigits == 0 || (inFraction && fractionDigits == 0) || scale > kMaxScale) {
    return std::nullopt;
  }
  return DecimalBuilder::FromMagnitude(magnitude, scale, negative);
}

Decimal Decimal::Min() {
  return DecimalBuilder::FromMagnitude(kMagnitudeLimit - 1, 0, true);
}
Decimal Decimal::Max() {
  return DecimalBuilder::FromMagnitude(kMagnitudeLimit - 1, 0, false);
}

double Decimal::ToDouble() const {
  U128 magnitude = MagnitudeOf(*this);
  if (magnitude == 0) {
    return 0.0;
  }
  double result = 0.0;
  if (scale_ == 0) {
    // The compiler's 128-bit to double conversion rounds correctly.
    result = static_cast<double>(magnitude);
  } else if (magnitude < (U128{1} << 53) && scale_ <= 22) {
    // Both operands are exact doubles, and one IEEE division rounds correctly.
    result = static_cast<double>(magnitude) / static_cast<double>(PowerOfTen(scale_));
  } else {
    // q = floor(m * 2^k / 10^s) with 55 or 56 bits, then rounded to 53 bits with the remainder
    // as sticky bit: one exact rounding step.
    U128 divisor = PowerOfTen(scale_);
    int k = 55 + BitLength(divisor) - BitLength(magnitude);
    U256 numerator = U256::From(magnitude);
    if (k >= 0) {
      for (int i = 0; i < k; ++i) {
        numerator.Add(numerator);
      }
    } else {
      divisor <<= -k;
    }
    U128 remainder = 0;
    U256 quotientWide = DivideWide(numerator, divisor, remainder);
    uint64_t quotient = quotientWide.w[0];
    int shift = (64 - std::countl_zero(quotient)) - 53;
    uint64_t dropped = quotient & ((uint64_t{1} << shift) - 1);
    uint64_t half = uint64_t{1} << (shift - 1);
    quotient >>= shift;
    bool sticky = remainder != 0;
    if (dropped > half || (dropped == half && (sticky || (quotient & 1) != 0))) {
      ++quotient;
    }
    result = std::ldexp(static_cast<double>(quotient), shift - k);
  }
  return negative_ ? -result : result;
}

std::string Decimal::ToString() const {
  std::array<char, kMaxTextLength> buffer;
  return std::string(Format(buffer));
}

std::string_view Decimal::Format(std::array<char, kMaxTextLength>& buffer) const {
  // The digits come lowest first; at most 29 of them (2^96 has 29 digits, scale 28 pads to 29).
  std::array<char, 29> digits;
  size_t count = 0;
  U128 magnitude = MagnitudeOf(*this);
  while ((magnitude >> 64) != 0) {
    digits[count++] = static_cast<char>('0' + DivideSmall(magnitude, 10));
  }
  uint64_t low = static_cast<uint64_t>(magnitude);
  do {
    digits[count++] = static_cast<char>('0' + low % 10);
    low /= 10;
  } while (low != 0);
  while (count <= scale_) {
    digits[count++] = '0';
  }
  size_t length = 0;
  if (negative_) {
    buffer[length++] = '-';
  }
  for (size_t i = count; i-- > 0;) {
    buffer[length++] = digits[i];
    if (i == scale_ && scale_ > 0) {
      buffer[length++] = '.';
    }
  }
  return {buffer.data(), length};
}

Decimal Decimal::Round(int places) const {
  places = std::clamp(places, 0, kMaxScale);
  if (scale_ <= places) {
    return *this;
  }
  U256 rounded = DropDigitsHalfEven(U256::From(MagnitudeOf(*this)), scale_ - places);
  // Rounding a 96-bit magnitude by at least one digit always fits again.
  return DecimalBuilder::FromMagnitude(rounded.Low128(), places, negative_);
}

Decimal Decimal::Abs() const {
  Decimal d = *this;
  d.negative_ = false;
  return d;
}

Decimal Decimal::operator-() const {
  Decimal d = *this;
  d.negative_ = !negative_ && !IsZero();
  return d;
}

std::optional<Decimal> Decimal::CheckedAdd(const Decimal& a, const Decimal& b) {
  return DecimalBuilder::AddSigned(a, b, false);
}

std::optional<Decimal> Decimal::CheckedSub(const Decimal& a, const Decimal& b) {
  return DecimalBuilder::AddSigned(a, b, true);
}

std::optional<Decimal> Decimal::CheckedMul(const Decimal& a, const Decimal& b) {
  U256 product = U256::Multiply(MagnitudeOf(a), MagnitudeOf(b));
  return DecimalBuilder::Make(product, a.Scale() + b.Scale(), a.IsNegative() != b.IsNegative());
}

std::optional<Decimal> Decimal::CheckedDiv(const Decimal& a, const Decimal& b) {
  U128 divisor = MagnitudeOf(b);
  if (divisor == 0) {
    return std::nullopt;
  }
  bool negative = a.IsNegative() != b.IsNegative();
  // The quotient keeps the scale difference when exact; below scale 0 the dividend is scaled up.
  int preferredScale = a.Scale() - b.Scale();
  U256 numerator = U256::From(MagnitudeOf(a));
  int scale = preferredScale;
  if (scale < 0) {
    numerator.MultiplyPowerOfTen(-scale);
    scale = 0;
  }
  U128 remainder = 0;
  U256 quotientWide = DivideWide(numerator, divisor, remainder);
  if (!quotientWide.FitsMagnitude()) {
    return std::nullopt;
  }
  U128 quotient = quotientWide.Low128();
  if (remainder == 0) {
    return DecimalBuilder::FromMagnitude(quotient, scale, negative);
  }
  // Inexact: one more digit at a time while it fits (remainder < divisor < 2^96, so 10 times
  // the remainder fits in 128 bits), then round half to even on the exact remainder.
  const int firstExtraScale = scale;
  while (scale < kMaxScale && remainder != 0) {
    U128 scaled = remainder * 10;
    unsigned digit = 0;  // scaled < 10 * divisor
    for (; scaled >= divisor; scaled -= divisor) {
      ++digit;
    }
    U128 next = quotient * 10 + digit;
    if (next >= kMagnitudeLimit) {
      break;
    }
    quotient = next;
    remainder = scaled;
    ++scale;
  }
  if (remainder != 0) {
    U128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) {
      ++quotient;
      if (quotient >= kMagnitudeLimit) {
        if (scale == 0) {
          return std::nullopt;
        }
        // Carried to exactly 2^96: drop one digit (a 6, so it rounds up).
        DivideSmall(quotient, 10);
        ++quotient;
        --scale;
      }
    }
  }
  // The digits added beyond the dividend's scale carry no trailing zeros.
  while (scale > firstExtraScale) {
    U128 shorter = quotient;
    if (DivideSmall(shorter, 10) != 0) {
      break;
    }
    quotient = shorter;
    --scale;
  }
  return DecimalBuilder::FromMagnitude(quotient, scale, negative);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  if (auto r = Decimal::CheckedAdd(a, b)) {
    return *r;
  }
  return a.IsNegative() ? Decimal::Min() : Decimal::Max();
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  if (auto r = Decimal::CheckedSub(a, b)) {
    return *r;
  }
  return a.IsNegative() ? Decimal::Min() : Decimal::Max();
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  if (auto r = Decimal::CheckedMul(a, b)) {
    return *r;
  }
  return a.IsNegative() != b.IsNegative() ? Decimal::Min() : Decimal::Max();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (auto r = Decimal::CheckedDiv(a, b)) {
    return *r;
  }
  if (b.IsZero()) {
    if (a.IsZero()) {
      return Decimal();
    }
    return a.IsNegative() ? Decimal::Min() : Decimal::Max();
  }
  return a.IsNegative() != b.IsNegative() ? Decimal::Min() : Decimal::Max();
}

bool operator==(const Decimal& a, const Decimal& b) {
  return (a <=> b) == 0;
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.IsNegative() != b.IsNegative()) {
    return a.IsNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  U256 ma;
  U256 mb;
  DecimalBuilder::Align(a, b, ma, mb);
  int c = ma.Compare(mb);
  if (a.IsNegative()) {
    c = -c;
  }
  return c < 0 ? std::weak_ordering::less
               : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

}  // namespace ss
