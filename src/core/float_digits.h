// Exact decimal digits of binary floating-point values and rounding of such digit strings.
// Shared by Decimal's conversion from double and by the number formats.
#pragma once

#include <string>

#include "core/short_digits.h"

namespace ss {

enum class TieRule { HalfEven, HalfAwayFromZero };

// value = (negative ? -1 : 1) * digits * 10^exponent. `digits` has no leading or trailing zeros
// and is empty for zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  DigitsView View() const { return {negative, digits, exponent}; }
  // Power of ten of the first digit (the exponent of scientific notation); 0 for zero.
  int LeadingPower() const { return View().LeadingPower(); }
  // Digit at power of ten `power` ('0' outside the stored digits).
  char DigitAt(int power) const { return View().DigitAt(power); }
};

// Every digit of a finite double; the result is exact (at most 767 significant digits).
DecimalDigits ExactDigits(double value);

// The exact value of a finite double rounded to `count` significant digits (1 to 23), halves
// away from zero, as ExactDigits and RoundToSignificant give it, but without touching the heap;
// false for infinities and NaN.
bool RoundedShortDigits(double value, int count, ShortDigits& out);

// Removes every digit below 10^minPower, rounding the value to a multiple of 10^minPower.
void RoundBelowPower(DecimalDigits& value, int minPower, TieRule rule);
// Rounds to at most `count` significant digits.
void RoundToSignificant(DecimalDigits& value, int count, TieRule rule);

// AppendGeneralText (digits_view.h) as a new string.
std::string GeneralText(const DecimalDigits& value, int precision, char exponentLetter);

// The text C's printf gives a finite value with "%.17g": 17 significant digits (enough to read the
// same double back), halves to even, without trailing zeros; d.ddde+XX below 1e-4 and from 1e17.
std::string SeventeenDigitText(double value);

}  // namespace ss
