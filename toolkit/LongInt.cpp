#include "toolkit/LongInt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/FloatChars.h"

namespace {

// The texts of values the abbreviation is not built for.
std::string Unabbreviated(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// The digits of the value's integer part as its shortest decimal form shows them: the form
// that reads back as the same double, so 1e29 (held as 99999999999999991433150857216) counts as
// the 1 followed by 29 zeros that was written. The digit count, the lead and the digits after
// it all come from this one decomposition, never from inexact divisions. `value` >= 1, finite.
std::string IntegerDigits(double value) {
    char buffer[40];
    const auto [end, ec] =
        engine::FloatToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)ec;  // the shortest scientific form of a double always fits
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t e = text.find('e');
    int exponent = 0;
    const char* from = text.data() + e + 1;
    if (*from == '+') ++from;
    std::from_chars(from, text.data() + text.size(), exponent);
    std::string digits(static_cast<size_t>(exponent) + 1, '0');
    size_t at = 0;
    for (char c : text.substr(0, e))
        if (c != '.' && at < digits.size()) digits[at++] = c;
    return digits;
}

// Where the lead ends: r digits when the count is not a multiple of three, else three.
size_t LeadLength(size_t length) {
    const size_t r = length % 3;
    return r != 0 ? r : 3;
}

}  // namespace

const std::array<std::string_view, 33> LongInt::ShortNumbers = {
    "",   "K",  "M",  "B",  "T",  "Q",  "aa", "bb", "cc", "dd", "ee",
    "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
    "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz", "??"};

int LongInt::DigitCount(double value) {
    if (!(value >= 1)) return 1;
    if (!std::isfinite(value)) return std::numeric_limits<int>::max();
    return static_cast<int>(IntegerDigits(value).size());
}

std::string_view LongInt::Suffix(int length) {
    int index = std::clamp((length - 1) / 3, 0, static_cast<int>(ShortNumbers.size()) - 1);
    return ShortNumbers[static_cast<size_t>(index)];
}

std::string LongInt::MinifyDouble(double value) {
    if (!std::isfinite(value)) return Unabbreviated(value);
    if (value < 0) return "-" + MinifyDouble(-value);
    if (value < 1) return "0";
    const std::string digits = IntegerDigits(value);
    const int length = static_cast<int>(digits.size());
    if (length <= 3) return digits;
    const size_t lead = LeadLength(digits.size());
    std::string text = digits.substr(0, lead);
    if (lead < 3) text.append(".").append(digits, lead, 3 - lead);
    return text.append(Suffix(length));
}

std::string LongInt::Minify6DigitsDouble(double value) {
    if (!std::isfinite(value)) return Unabbreviated(value);
    if (value < 0) return "-" + Minify6DigitsDouble(-value);
    if (value < 1) return "0";
    const std::string digits = IntegerDigits(value);
    const int length = static_cast<int>(digits.size());
    if (length < 4) return digits;
    const size_t lead = LeadLength(digits.size());
    return digits.substr(0, lead) + "." + digits.substr(lead, 3) + std::string(Suffix(length));
}

std::string LongInt::MinifyDoubleDollar(double value) {
    return "$" + MinifyDouble(value);
}
