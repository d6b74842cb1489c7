// The text std::to_chars writes for a float given no format, without the standard library's
// conversion (a large part of the web module): the fewest digits that read back as the same float
// (of those, the nearest, halves to even), in fixed or scientific notation, whichever is shorter
// (fixed on a tie); scientific as d.ddde+XX with at least two exponent digits.
#pragma once

#include <string>

namespace ss {

// For finite values. The common magnitudes (1e-8 to 1e14) take an allocation-free path of 64-bit
// integer arithmetic; the others the exact conversion below.
void AppendShortestFloat(std::string& out, float value);

// The same text through every exact digit of the value (float_digits.h): slower, and it allocates.
// For the magnitudes the fast path leaves, and for tests to hold that path to it.
std::string ExactShortestFloat(float value);

}  // namespace ss
