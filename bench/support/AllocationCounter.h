#pragma once
// Counts heap allocations made through the global operator new, for benchmarks that report
// allocations per steady-state frame. Linked into every benchmark program.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();

// Allocations made between construction and count().
class AllocationScope {
  public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t count() const { return AllocationCount() - start_; }

  private:
    uint64_t start_;
};
}  // namespace bench
