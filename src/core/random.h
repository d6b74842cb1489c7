#pragma once

#include <cstdint>

#include "core/platform.h"

namespace ss {

// Deterministic random source (xoshiro128** seeded through splitmix64): the same seed replays the
// same draws on every host and compiler.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed);

  int Range(int minInclusive, int maxInclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

 private:
  uint32_t Next();
  uint32_t state_[4];
};

}  // namespace ss
