// Floats in the JSON the page reads: the text must be std::to_chars's, byte for byte.

#include "core/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace ss {
namespace {

std::string ToChars(float value) {
  char text[64];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
  return std::string(text, r.ptr);
}

std::string Shortest(float value) {
  std::string out = "x";
  AppendShortestFloat(out, value);
  return out.substr(1);
}

void ExpectToCharsText(float value) {
  SCOPED_TRACE(testing::Message() << "bits " << std::hex << std::bit_cast<uint32_t>(value));
  const std::string expected = ToChars(value);
  EXPECT_EQ(Shortest(value), expected);
  EXPECT_EQ(ExactShortestFloat(value), expected);
}

TEST(ShortestFloat, WritesWhatToCharsWritesOnEdgeValues) {
  const float cases[] = {
      0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.25f, 0.5f, 1.0f / 3, 2.0f / 3, 0.2f + 0.1f, 100.0f,
      12345.0f, 1e5f, 1e6f, 1e7f, 16777216.0f, 16777217.0f, 35148432.0f, 123456789.0f, 1e10f, 1e14f,
      1e15f, 3.4e38f, 1e-3f, 1e-4f, 1e-5f, 0.00012345f, 1.5e-8f, 9.99999e-9f, 1e-8f, 1e-9f, 1e-38f,
      1.17549435e-38f,
      // Powers of two, whose float below is closer than the one above.
      0.125f, 1024.0f, 8388608.0f, 2.0e-20f, std::numeric_limits<float>::max(),
      std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::epsilon()};
  for (float value : cases) {
    ExpectToCharsText(value);
    ExpectToCharsText(-value);
  }
}

TEST(ShortestFloat, WritesWhatToCharsWritesForRandomFloats) {
  std::mt19937 random(7);
  int exactChecks = 0;
  for (int i = 0; i < 50'000; ++i) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (!std::isfinite(value)) {
      continue;
    }
    const std::string expected = ToChars(value);
    ASSERT_EQ(Shortest(value), expected) << std::hex << std::bit_cast<uint32_t>(value);
    // The exact conversion is slower: a share of the values is enough.
    if (i % 50 == 0) {
      ASSERT_EQ(ExactShortestFloat(value), expected) << std::hex << std::bit_cast<uint32_t>(value);
      ++exactChecks;
    }
  }
  EXPECT_GT(exactChecks, 900);
  // Floats from 1/2 up to 1000 at an even spread (fractions of one, small counts: what the page
  // gets most).
  for (uint32_t bits = std::bit_cast<uint32_t>(0.5f); bits < std::bit_cast<uint32_t>(1000.0f);
       bits += 4'099) {
    const float value = std::bit_cast<float>(bits);
    ASSERT_EQ(Shortest(value), ToChars(value)) << value;
  }
}

}  // namespace
}  // namespace ss
