#pragma once
// The number of heap allocations (global operator new) the program has made
// so far; allocation_counter.cpp counts them. Benchmarks and the tests of
// steady frames compare it before and after.

#include <cstdint>

namespace Bench {

std::uint64_t AllocationCount();

}  // namespace Bench
