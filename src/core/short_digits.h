// The 15-significant-digit form of a double without touching the heap, for the common amounts.
//
// A double's shortest round-trip digits lie within half a unit in the last place of its exact
// value, and for a normal double (53 bits) that unit is below a quarter of the spacing of 15-digit
// decimals. So whenever the
// shortest digits number 15 or fewer, they are exactly what rounding the exact value to 15
// significant digits gives (with no tie to break). Values with more shortest digits take the
// exact conversion of float_digits.h.
#pragma once

#include <string>

#include "core/digits_view.h"

namespace ss {

// value = (negative ? -1 : 1) * digits[0..count) * 10^exponent; no leading or trailing zeros,
// count 0 for zero.
struct ShortDigits {
  bool negative = false;
  int count = 0;
  int exponent = 0;
  char digits[24] = {};

  DigitsView View() const {
    return {negative, {digits, static_cast<std::size_t>(count)}, exponent};
  }
  int LeadingPower() const { return View().LeadingPower(); }
  char DigitAt(int power) const { return View().DigitAt(power); }
};

// The 15-digit form of a finite value whose shortest digits fit in 15; false otherwise (more
// digits, subnormals, infinities and NaN).
bool FifteenDigitForm(double value, ShortDigits& out);

// Rounds away every digit below 10^minPower, halves away from zero.
void RoundShortBelowPower(ShortDigits& value, int minPower);

// Appends the fixed-point text with `decimals` fractional digits (rounded halves away from zero,
// no sign when every shown digit is zero), grouped with "," when asked.
void AppendFixed(std::string& out, ShortDigits value, int decimals, bool grouped);
// Appends the general-format text of a value already reduced to `precision` digits.
void AppendGeneral(std::string& out, const ShortDigits& value, int precision);

}  // namespace ss
