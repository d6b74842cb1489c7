// A decimal digit string as both digit types hold it (the heap-backed DecimalDigits of
// float_digits.h and the fixed-size ShortDigits of short_digits.h), and the texts written from it:
// each digit type rounds in its own way, then both write their fixed-point and general texts here.
#pragma once

#include <string>
#include <string_view>

namespace ss {

// value = (negative ? -1 : 1) * digits * 10^exponent; no leading or trailing zeros, empty for zero.
struct DigitsView {
  bool negative = false;
  std::string_view digits;
  int exponent = 0;

  // Power of ten of the first digit (the exponent of scientific notation); 0 for zero.
  int LeadingPower() const {
    return digits.empty() ? 0 : exponent + static_cast<int>(digits.size()) - 1;
  }
  // Digit at power of ten `power` ('0' outside the stored digits).
  char DigitAt(int power) const {
    const int index = LeadingPower() - power;
    return index < 0 || index >= static_cast<int>(digits.size())
               ? '0'
               : digits[static_cast<std::size_t>(index)];
  }
};

// Appends the fixed-point text of a value already rounded to `decimals` fractional digits, grouped
// with "," when asked; no sign when every shown digit is zero.
void AppendFixedText(std::string& out, DigitsView value, int decimals, bool grouped);

// Appends the general notation of a value already reduced to `precision` significant digits:
// fixed while its first digit's power of ten is from -4 to precision - 1,
// d.ddd<exponentLetter>±XX (at least two exponent digits) otherwise; no trailing zeros. Zero is
// "0", or "-0" when negative.
void AppendGeneralText(std::string& out, DigitsView value, int precision, char exponentLetter);

}  // namespace ss
