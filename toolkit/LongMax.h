#pragma once
// The largest of a list of counts.
#include <cstdint>
#include <span>

class LongMax {
  public:
    // The smallest 64-bit integer for an empty list.
    static int64_t Max(std::span<const int64_t> numbers);
    // The most negative finite double for an empty list; not-a-number entries never win.
    static double Max(std::span<const double> numbers);

    LongMax() = delete;
};
