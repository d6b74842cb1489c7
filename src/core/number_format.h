// en-US standard number formats: "N0", "N2" (grouped with ","), "F0", "F2" (no grouping) and the
// general format, always with "." as the decimal point.
//
// A double is first rounded to 15 significant digits and a float to 7 (halves away from zero);
// the format then rounds that decimal form, again halves away from zero: FormatN2(2.675) is
// "2.68", FormatGeneral(0.1 + 0.2) is "0.3". A Decimal is formatted from its exact value.
//
// Non-finite values show "NaN", "Infinity" or "-Infinity" in every format. A result whose shown
// digits are all zero never carries a minus sign: -0.0 shows "0", -0.001 with N2 shows "0.00".
#pragma once

#include <string>

#include "core/decimal.h"

namespace ss {

std::string FormatN0(double value);
std::string FormatN2(double value);
std::string FormatF0(double value);
std::string FormatF2(double value);
// Shortest text of the 15-digit form: fixed notation when the decimal exponent is -5 < e < 15,
// otherwise d.dddE+XX with at least two exponent digits (1E+15, 1.23456789012346E+17, 1E-05).
std::string FormatGeneral(double value);

// The same texts appended to `out`; for amounts whose shortest digits fit in 15 (every whole
// number below 1e15 among them) they touch no heap beyond `out`'s own capacity.
void AppendN0(std::string& out, double value);
void AppendN2(std::string& out, double value);
void AppendGeneral(std::string& out, double value);

// The reference conversions through every exact digit of the value. The formats above give
// byte-identical texts; these exist so that tests can hold them to it.
std::string ExactFormatN0(double value);
std::string ExactFormatN2(double value);
std::string ExactFormatF0(double value);
std::string ExactFormatF2(double value);
std::string ExactFormatGeneral(double value);

std::string FormatN0(float value);
std::string FormatN2(float value);
std::string FormatF0(float value);
std::string FormatF2(float value);
// As for double, with 7 significant digits and scientific notation from e >= 7.
std::string FormatGeneral(float value);

std::string FormatN0(const Decimal& value);
std::string FormatN2(const Decimal& value);
std::string FormatF0(const Decimal& value);
std::string FormatF2(const Decimal& value);

}  // namespace ss
