#pragma once
// The timing loop of a benchmark that also reports heap allocations per iteration: runs `step`
// once per iteration and sets `counter` to the allocations it made, counted before any counter
// is written (the counters' map allocates too).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/AllocationCounter.h"

namespace bench {

template <class Step>
void RunCountingAllocations(benchmark::State& state, const char* counter, Step&& step) {
    AllocationScope allocations;
    uint64_t iterations = 0;
    for (auto _ : state) {
        step();
        ++iterations;
    }
    const uint64_t allocated = allocations.count();
    state.counters[counter] =
        iterations ? static_cast<double>(allocated) / static_cast<double>(iterations) : 0.0;
}

}  // namespace bench
