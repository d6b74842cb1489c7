#include "core/number_format.h"

#include <algorithm>
#include <cmath>

#include "core/float_digits.h"
#include "core/short_digits.h"

namespace ss {
namespace {

// Significant digits a value is reduced to before any format applies: the round-trip-less
// precision the platform's standard formats use for each type.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

DecimalDigits Significant(double value, int count) {
  DecimalDigits digits = ExactDigits(value);
  RoundToSignificant(digits, count, TieRule::HalfAwayFromZero);
  return digits;
}

DecimalDigits DigitsOf(const Decimal& value) {
  DecimalDigits digits;
  std::string text = value.Abs().ToString();
  digits.negative = value.IsNegative();
  for (char c : text) {
    if (c != '.') {
      digits.digits.push_back(c);
    }
  }
  digits.exponent = -value.Scale();
  size_t first = digits.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits.digits.clear();
    digits.exponent = 0;
    return digits;
  }
  digits.digits.erase(0, first);
  size_t last = digits.digits.find_last_not_of('0');
  digits.exponent += static_cast<int>(digits.digits.size() - last - 1);
  digits.digits.resize(last + 1);
  return digits;
}

// Fixed-point text with `decimals` fractional digits, halves away from zero.
std::string Fixed(DecimalDigits value, int decimals, bool grouped) {
  RoundBelowPower(value, -decimals, TieRule::HalfAwayFromZero);
  std::string text;
  AppendFixedText(text, value.View(), decimals, grouped);
  return text;
}

// General format of a value already reduced to `precision` significant digits; zero has no sign.
std::string General(const DecimalDigits& value, int precision) {
  if (value.digits.empty()) {
    return "0";
  }
  return GeneralText(value, precision, 'E');
}

std::string FixedOf(double value, int precision, int decimals, bool grouped) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  return Fixed(Significant(value, precision), decimals, grouped);
}

std::string GeneralOf(double value, int precision) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  return General(Significant(value, precision), precision);
}

// The 15 significant digits of a finite value without touching the heap: the quick form when the
// shortest digits fit (nearly every amount the game shows), else the exact digits rounded on the
// stack (a rate or an average).
bool FifteenDigits(double value, ShortDigits& digits) {
  return FifteenDigitForm(value, digits) || RoundedShortDigits(value, kDoubleDigits, digits);
}

// The double formats; only infinities and NaN take the text path.
void AppendFixedOf(std::string& out, double value, int decimals, bool grouped) {
  ShortDigits digits;
  if (FifteenDigits(value, digits)) {
    AppendFixed(out, digits, decimals, grouped);
  } else {
    out += FixedOf(value, kDoubleDigits, decimals, grouped);
  }
}

}  // namespace

void AppendN0(std::string& out, double value) {
  AppendFixedOf(out, value, 0, true);
}
void AppendN2(std::string& out, double value) {
  AppendFixedOf(out, value, 2, true);
}
void AppendGeneral(std::string& out, double value) {
  ShortDigits digits;
  if (FifteenDigits(value, digits)) {
    AppendGeneral(out, digits, kDoubleDigits);
  } else {
    out += GeneralOf(value, kDoubleDigits);
  }
}

std::string FormatN0(double value) {
  std::string text;
  AppendN0(text, value);
  return text;
}
std::string FormatN2(double value) {
  std::string text;
  AppendN2(text, value);
  return text;
}
std::string FormatF0(double value) {
  std::string text;
  AppendFixedOf(text, value, 0, false);
  return text;
}
std::string FormatF2(double value) {
  std::string text;
  AppendFixedOf(text, value, 2, false);
  return text;
}
std::string FormatGeneral(double value) {
  std::string text;
  AppendGeneral(text, value);
  return text;
}

std::string ExactFormatN0(double value) {
  return FixedOf(value, kDoubleDigits, 0, true);
}
std::string ExactFormatN2(double value) {
  return FixedOf(value, kDoubleDigits, 2, true);
}
std::string ExactFormatF0(double value) {
  return FixedOf(value, kDoubleDigits, 0, false);
}
std::string ExactFormatF2(double value) {
  return FixedOf(value, kDoubleDigits, 2, false);
}
std::string ExactFormatGeneral(double value) {
  return GeneralOf(value, kDoubleDigits);
}

// A float widens to double exactly, so its digits are those of the float itself.
std::string FormatN0(float value) {
  return FixedOf(value, kFloatDigits, 0, true);
}
std::string FormatN2(float value) {
  return FixedOf(value, kFloatDigits, 2, true);
}
std::string FormatF0(float value) {
  return FixedOf(value, kFloatDigits, 0, false);
}
std::string FormatF2(float value) {
  return FixedOf(value, kFloatDigits, 2, false);
}
std::string FormatGeneral(float value) {
  return GeneralOf(value, kFloatDigits);
}

std::string FormatN0(const Decimal& value) {
  return Fixed(DigitsOf(value), 0, true);
}
std::string FormatN2(const Decimal& value) {
  return Fixed(DigitsOf(value), 2, true);
}
std::string FormatF0(const Decimal& value) {
  return Fixed(DigitsOf(value), 0, false);
}
std::string FormatF2(const Decimal& value) {
  return Fixed(DigitsOf(value), 2, false);
}

}  // namespace ss
