#pragma once
// Counts every heap allocation of the program (global operator new), so a
// benchmark can report how many its loop made: steady-state frames and bus
// pumps are meant to make none.

#include "allocation_count.h"

#include <benchmark/benchmark.h>

namespace Bench {

// Counts the allocations between construction and Report().
class AllocationScope {
public:
    AllocationScope() : _start(AllocationCount()) {}
    // Sets `counter` to the allocations per `units` (iterations by default).
    void Report(benchmark::State& state, const char* counter, double units = 0) const {
        double made = static_cast<double>(AllocationCount() - _start);
        double per = units > 0 ? units : static_cast<double>(state.iterations());
        state.counters[counter] = per > 0 ? made / per : 0;
    }

private:
    std::uint64_t _start;
};

}  // namespace Bench
