/*
 * Scans linearly from the type's lowest value, which an empty list returns.
 */
#include "toolkit/LongMax.h"

#include <limits>

int64_t LongMax::Max(std::span<const int64_t> numbers) {
    int64_t max = std::numeric_limits<int64_t>::min();
    for (int64_t n : numbers)
        if (n > max) max = n;
    return max;
}

double LongMax::Max(std::span<const double> numbers) {
    // lowest() and not min(), which for double is the smallest positive normal value and would
    // beat every negative entry.
    double max = std::numeric_limits<double>::lowest();
    for (double n : numbers)
        if (n > max) max = n;
    return max;
}
