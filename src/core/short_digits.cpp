#include "core/short_digits.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace ss {
namespace {

constexpr int kFifteen = 15;
constexpr double kWholeLimit = 1e15;  // every whole number below has at most 15 digits

// The powers of ten a double holds exactly.
constexpr int kExactPowers = 22;
constexpr double kPowersOfTen[kExactPowers + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

void StripTrailingZeros(ShortDigits& value) {
  while (value.count > 0 && value.digits[value.count - 1] == '0') {
    --value.count;
    ++value.exponent;
  }
  if (value.count == 0) {
    value.exponent = 0;
  }
}

// Whole numbers (the usual stock) skip the shortest-digits search.
void WholeDigits(uint64_t n, ShortDigits& out) {
  char reversed[24];
  int length = 0;
  while (n != 0) {
    reversed[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  out.count = length;
  out.exponent = 0;
  for (int i = 0; i < length; ++i) {
    out.digits[i] = reversed[length - 1 - i];
  }
  StripTrailingZeros(out);
}

}  // namespace

bool FifteenDigitForm(double value, ShortDigits& out) {
  if (!std::isfinite(value)) {
    return false;
  }
  out = ShortDigits{};
  out.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude < kWholeLimit && magnitude == std::trunc(magnitude)) {
    WholeDigits(static_cast<uint64_t>(magnitude), out);
    return true;
  }
  // Subnormals carry fewer than 53 bits (the argument above needs all of them).
  if (magnitude < std::numeric_limits<double>::min()) {
    return false;
  }
  // A candidate from plain floating-point arithmetic: the value scaled to 15 integer digits and
  // rounded. It is accepted only when it reads back as exactly this double; then it lies within
  // half a unit in the last place, where no other 15-digit decimal fits, so it is the rounded
  // 15-digit form itself. Otherwise (more digits, or a candidate off by one) the exact path runs.
  int power = static_cast<int>(std::floor(std::log10(magnitude)));
  const int shift = kFifteen - 1 - power;  // candidate = n * 10^-shift
  if (shift < -kExactPowers || shift > kExactPowers) {
    return false;
  }
  const double scaled =
      shift >= 0 ? magnitude * kPowersOfTen[shift] : magnitude / kPowersOfTen[-shift];
  const double rounded = std::nearbyint(scaled);
  if (!(rounded > 0 && rounded < 1e15)) {
    return false;
  }
  // n and 10^|shift| are exact doubles, so one division or product rounds correctly.
  const double back = shift >= 0 ? rounded / kPowersOfTen[shift] : rounded * kPowersOfTen[-shift];
  if (back != magnitude) {
    return false;
  }
  WholeDigits(static_cast<uint64_t>(rounded), out);
  out.exponent -= shift;
  return true;
}

void RoundShortBelowPower(ShortDigits& value, int minPower) {
  if (value.count == 0 || value.exponent >= minPower) {
    return;
  }
  const int kept = value.count - (minPower - value.exponent);  // digits at powers >= minPower
  const char roundDigit = kept >= 0 ? value.digits[kept] : '0';
  value.count = kept > 0 ? kept : 0;
  value.exponent = minPower;
  if (roundDigit >= '5') {
    int i = value.count - 1;
    for (; i >= 0 && value.digits[i] == '9'; --i) {
      value.digits[i] = '0';
    }
    if (i >= 0) {
      ++value.digits[i];
    } else {
      for (int j = value.count; j > 0; --j) {
        value.digits[j] = value.digits[j - 1];
      }
      value.digits[0] = '1';
      ++value.count;
    }
  }
  StripTrailingZeros(value);
}

void AppendFixed(std::string& out, ShortDigits value, int decimals, bool grouped) {
  RoundShortBelowPower(value, -decimals);
  AppendFixedText(out, value.View(), decimals, grouped);
}

void AppendGeneral(std::string& out, const ShortDigits& value, int precision) {
  // Zero has no sign here, unlike the general text of the exact digits.
  if (value.count == 0) {
    out.push_back('0');
    return;
  }
  AppendGeneralText(out, value.View(), precision, 'E');
}

}  // namespace ss
