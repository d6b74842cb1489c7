/*
 * Turns an already rounded digit string into text, appending to the caller's string. Neither
 * function rounds: the fixed form just stops at its last decimal, so callers must round first.
 * Both walk powers of ten downwards and let DigitAt supply zeros outside the stored digits.
 */
#include "core/digits_view.h"

#include <charconv>

namespace ss {

void AppendFixedText(std::string& out, DigitsView value, int decimals, bool grouped) {
  if (value.negative && !value.digits.empty()) {
    out.push_back('-');
  }
  // Starting no lower than the units gives values below one their leading zero: 0.05 leads at
  // power -2, yet the loop writes "0" first.
  const int lead = value.LeadingPower() > 0 ? value.LeadingPower() : 0;
  for (int power = lead; power >= 0; --power) {
    out.push_back(value.DigitAt(power));
    // 1234567 gets commas after powers 6 and 3; power 0 is excluded, so none trails.
    if (grouped && power > 0 && power % 3 == 0) {
      out.push_back(',');
    }
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int power = -1; power >= -decimals; --power) {
      out.push_back(value.DigitAt(power));
    }
  }
}

void AppendGeneralText(std::string& out, DigitsView value, int precision, char exponentLetter) {
  if (value.negative) {
    out.push_back('-');
  }
  if (value.digits.empty()) {
    out.push_back('0');
    return;
  }
  const int exponent = value.LeadingPower();
  if (exponent >= precision || exponent < -4) {
    out.push_back(value.digits[0]);
    if (value.digits.size() > 1) {
      out.push_back('.');
      out.append(value.digits.substr(1));
    }
    out.push_back(exponentLetter);
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
      out.push_back('0');
    }
    // to_chars, not to_string: the short path of the number formats touches no heap.
    char text[8];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, magnitude);
    out.append(text, r.ptr);
    return;
  }
  if (exponent < 0) {
    out += "0.";
    // For digits "12" and exponent -5, leading power -4 gives three zeros: 0.00012.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(value.digits);
    return;
  }
  for (int power = exponent; power >= 0; --power) {
    out.push_back(value.DigitAt(power));
  }
  // Stopping at the last stored digit avoids trailing zeros.
  if (value.exponent < 0) {
    out.push_back('.');
    for (int power = -1; power >= value.exponent; --power) {
      out.push_back(value.DigitAt(power));
    }
  }
}

}  // namespace ss
