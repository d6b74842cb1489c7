#pragma once

// Counts the heap allocations the benchmark binary makes (its operator new is replaced).

#include <cstdint>

namespace ss::bench {

// Allocations since the program started.
uint64_t AllocationCount();

}  // namespace ss::bench
