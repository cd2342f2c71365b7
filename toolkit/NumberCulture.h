#pragma once
// The symbols a number text is written and read with. The invariant culture is the C locale's
// point with "," groups of three; the current culture is whatever the process locale says
// (LC_NUMERIC), read afresh at each call so that a later setlocale is honoured.
#include <string>

namespace TarnGames {

struct NumberCulture {
    std::string decimalPoint = ".";
    // Empty: the culture has no digit grouping, and readers accept no group separators.
    std::string groupSeparator = ",";
    // Group sizes from the right, as in C's lconv::grouping: each byte is one group's size, the
    // last one repeats, CHAR_MAX or an empty string ends grouping.
    std::string grouping = "\3";

    static NumberCulture Invariant() { return {}; }
    static NumberCulture Current();
};

}  // namespace TarnGames
