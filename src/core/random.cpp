/*
 * Turns a 64-bit seed into a repeatable stream of draws. The constructor expands the seed into
 * four state words, Next advances them and yields 32 bits, and both Range overloads shape that
 * output. They share one state, so the order and kind of calls decide every later value.
 */
#include "core/random.h"

namespace ss {

namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay within 1 to 31, because a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
  uint64_t s = seed;
  const uint64_t a = SplitMix64(s);
  const uint64_t b = SplitMix64(s);
  state_[0] = static_cast<uint32_t>(a);
  state_[1] = static_cast<uint32_t>(a >> 32);
  state_[2] = static_cast<uint32_t>(b);
  state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t SeededRandom::Next() {
  const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

int SeededRandom::Range(int minInclusive, int maxInclusive) {
  if (maxInclusive <= minInclusive) {
    return minInclusive;
  }
  // Rejection sampling keeps every value of the span equally likely.
  const uint64_t span =
      static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
  // The largest multiple of span within 2^32. For a span of 6 it is 4294967292, so the top four
  // draws are redrawn; the full int range gives 2^32 and redraws nothing.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw = Next();
  while (draw >= limit) {
    draw = Next();
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
  // 24 random bits over [0, 2^24] inclusive, so both ends can be drawn.
  const uint32_t bits = Next() >> 7;  // 0 .. 2^25-1
  const float unit = static_cast<float>(bits % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace ss
