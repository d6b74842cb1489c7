#include "core/float_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace ss {
namespace {

// Unsigned integer large enough for any double's exact value scaled to an integer: the largest
// is the mantissa of the smallest subnormal times 5^1074 (about 2,550 bits) or 2^1024.
class BigUnsigned {
 public:
  explicit BigUnsigned(uint64_t value) {
    words_[0] = static_cast<uint32_t>(value);
    words_[1] = static_cast<uint32_t>(value >> 32);
    size_ = words_[1] != 0 ? 2 : (words_[0] != 0 ? 1 : 0);
  }

  void MultiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      uint64_t product = uint64_t{words_[i]} * factor + carry;
      words_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      words_[size_++] = static_cast<uint32_t>(carry);
    }
  }

  void ShiftLeft(int bits) {
    int wordShift = bits / 32;
    int bitShift = bits % 32;
    if (size_ == 0) {
      return;
    }
    words_[size_ + wordShift] = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      uint64_t moved = uint64_t{words_[i]} << bitShift;
      words_[i + wordShift + 1] |= static_cast<uint32_t>(moved >> 32);
      words_[i + wordShift] = static_cast<uint32_t>(moved);
    }
    std::fill(words_.begin(), words_.begin() + wordShift, 0u);
    size_ += wordShift + 1;
    Trim();
  }

  // Divides in place and returns the remainder.
  uint32_t DivideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      uint64_t part = (remainder << 32) | words_[i];
      words_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
  }

  bool IsZero() const { return size_ == 0; }

  // Room for every decimal digit of the largest value (84 words hold under 810 digits), with the
  // padding of the last group of nine.
  static constexpr int kMaxDigits = 84 * 10 + 9;

  // The decimal digits, most significant first, into `out` (kMaxDigits of room); returns their
  // count. Consumes the value.
  int WriteDecimal(char* out) {
    // Nine digits at a time, least significant group first.
    char reversed[kMaxDigits];
    int count = 0;
    while (!IsZero()) {
      uint32_t group = DivideSmall(1'000'000'000);
      for (int i = 0; i < 9; ++i) {
        reversed[count++] = static_cast<char>('0' + group % 10);
        group /= 10;
      }
    }
    while (count > 0 && reversed[count - 1] == '0') {
      --count;
    }
    for (int i = 0; i < count; ++i) {
      out[i] = reversed[count - 1 - i];
    }
    return count;
  }

  std::string ToDecimal() {
    char digits[kMaxDigits];
    return std::string(digits, static_cast<size_t>(WriteDecimal(digits)));
  }

 private:
  void Trim() {
    while (size_ > 0 && words_[size_ - 1] == 0) {
      --size_;
    }
  }

  std::array<uint32_t, 84> words_{};
  int size_ = 0;
};

void StripTrailingZeros(DecimalDigits& value) {
  size_t end = value.digits.find_last_not_of('0');
  if (end == std::string::npos) {
    value.digits.clear();
    value.exponent = 0;
    return;
  }
  value.exponent += static_cast<int>(value.digits.size() - end - 1);
  value.digits.resize(end + 1);
}

// The magnitude of a finite double as integer * 10^exponent; false for zero.
bool ExactInteger(double value, BigUnsigned& integer, int& exponent) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  if (biasedExponent == 0) {
    biasedExponent = 1;  // subnormal
  } else {
    mantissa |= uint64_t{1} << 52;
  }
  if (mantissa == 0) {
    return false;
  }
  int binaryExponent = biasedExponent - 1075;
  int trailing = std::countr_zero(mantissa);
  mantissa >>= trailing;
  binaryExponent += trailing;

  integer = BigUnsigned(mantissa);
  exponent = 0;
  if (binaryExponent >= 0) {
    integer.ShiftLeft(binaryExponent);
  } else {
    // m * 2^-k = m * 5^k * 10^-k
    int k = -binaryExponent;
    for (; k >= 13; k -= 13) {
      integer.MultiplySmall(1'220'703'125);  // 5^13
    }
    uint32_t rest = 1;
    for (; k > 0; --k) {
      rest *= 5;
    }
    integer.MultiplySmall(rest);
    exponent = binaryExponent;
  }
  return true;
}

}  // namespace

DecimalDigits ExactDigits(double value) {
  DecimalDigits result;
  result.negative = (std::bit_cast<uint64_t>(value) >> 63) != 0;
  BigUnsigned integer(0);
  if (!ExactInteger(value, integer, result.exponent)) {
    return result;
  }
  result.digits = integer.ToDecimal();
  StripTrailingZeros(result);
  return result;
}

bool RoundedShortDigits(double value, int count, ShortDigits& out) {
  constexpr int kMaxCount = static_cast<int>(sizeof(out.digits)) - 1;
  if (!std::isfinite(value) || count < 1 || count > kMaxCount) {
    return false;
  }
  out = ShortDigits{};
  out.negative = std::signbit(value);
  BigUnsigned integer(0);
  int exponent = 0;
  if (!ExactInteger(value, integer, exponent)) {
    return true;  // zero
  }
  // Every exact digit on the stack, then rounded as RoundToSignificant rounds halves away from
  // zero: the first dropped digit decides alone.
  char digits[BigUnsigned::kMaxDigits];
  int n = integer.WriteDecimal(digits);
  if (n > count) {
    const bool up = digits[count] >= '5';
    exponent += n - count;
    n = count;
    if (up) {
      int i = n - 1;
      for (; i >= 0 && digits[i] == '9'; --i) {
        digits[i] = '0';
      }
      if (i >= 0) {
        ++digits[i];
      } else {
        // 99…9 became 10…0.
        digits[0] = '1';
        exponent += n;
        n = 1;
      }
    }
  }
  while (n > 0 && digits[n - 1] == '0') {
    --n;
    ++exponent;
  }
  std::copy(digits, digits + n, out.digits);
  out.count = n;
  out.exponent = exponent;
  return true;
}

void RoundBelowPower(DecimalDigits& value, int minPower, TieRule rule) {
  if (value.digits.empty() || value.exponent >= minPower) {
    return;
  }
  int length = static_cast<int>(value.digits.size());
  int kept = length - (minPower - value.exponent);  // digits at powers >= minPower
  // The first dropped digit sits at power minPower - 1; below it nothing but zeros means a tie.
  char roundDigit = kept >= 0 ? value.digits[static_cast<size_t>(kept)] : '0';
  bool sticky = kept + 1 < length;  // digits carry no trailing zeros, so any later digit is > 0
  std::string head = kept > 0 ? value.digits.substr(0, static_cast<size_t>(kept)) : std::string();
  bool lastOdd = !head.empty() && ((head.back() - '0') % 2 != 0);
  bool up = roundDigit > '5' ||
            (roundDigit == '5' && (sticky || rule == TieRule::HalfAwayFromZero || lastOdd));
  if (up) {
    int i = static_cast<int>(head.size()) - 1;
    for (; i >= 0 && head[static_cast<size_t>(i)] == '9'; --i) {
      head[static_cast<size_t>(i)] = '0';
    }
    if (i >= 0) {
      ++head[static_cast<size_t>(i)];
    } else {
      head.insert(head.begin(), '1');
    }
  }
  value.digits = std::move(head);
  value.exponent = minPower;
  StripTrailingZeros(value);
}

void RoundToSignificant(DecimalDigits& value, int count, TieRule rule) {
  if (static_cast<int>(value.digits.size()) <= count) {
    return;
  }
  RoundBelowPower(value, value.LeadingPower() - count + 1, rule);
}

std::string GeneralText(const DecimalDigits& value, int precision, char exponentLetter) {
  std::string text;
  AppendGeneralText(text, value.View(), precision, exponentLetter);
  return text;
}

std::string SeventeenDigitText(double value) {
  constexpr int kPrecision = 17;
  DecimalDigits d = ExactDigits(value);
  RoundToSignificant(d, kPrecision, TieRule::HalfEven);
  return GeneralText(d, kPrecision, 'e');
}

}  // namespace ss
