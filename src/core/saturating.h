#pragma once

// Amounts of the game (cash, stock, soul coins, net worth, and what is made of them) are doubles
// that stay finite: a sum or product whose true value lies beyond the largest finite double is
// held at it. An infinity would show as "$Infinity", turn into "not a number" at the next
// multiplication by 0, and make a record its own loader calls damaged.

#include <limits>

namespace ss {

// The largest amount there is, 1.797e308.
inline constexpr double kLargestAmount = std::numeric_limits<double>::max();

// x, with an infinity held at the largest finite value of its sign (a finite x or NaN as it is).
constexpr double Saturate(double x) {
  return x > kLargestAmount ? kLargestAmount : x < -kLargestAmount ? -kLargestAmount : x;
}

// a + b, held within the finite range.
constexpr double SaturatingAdd(double a, double b) {
  return Saturate(a + b);
}

// a × b, held within the finite range.
constexpr double SaturatingMultiply(double a, double b) {
  return Saturate(a * b);
}

}  // namespace ss
