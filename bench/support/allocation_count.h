#pragma once
// The program's heap allocations so far (every global operator new), for a
// benchmark or a test that checks a steady frame makes none. Linking
// allocation_counter.cpp into a program installs the counting operator new.

#include <cstdint>

namespace Bench {

std::uint64_t AllocationCount();

}  // namespace Bench
