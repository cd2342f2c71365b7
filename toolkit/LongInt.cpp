#include "toolkit/LongInt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The texts of values the abbreviation is not built for.
std::string Unabbreviated(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string Padded(double digits, int width) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, static_cast<int>(digits));
    return buffer;
}

// The digits that follow `lead` in the integer part, `width` of them, cut off. Division in
// floating point, as the abbreviation has always been computed; kept in range so that a value
// a hair below a power of ten never yields a negative or overlong group.
std::string NextDigits(double value, int p, double lead, int width) {
    double scaled = std::floor(value / std::pow(10.0, p - width));
    double digits = scaled - lead * std::pow(10.0, width);
    digits = std::clamp(digits, 0.0, std::pow(10.0, width) - 1);
    return Padded(digits, width);
}

}  // namespace

const std::array<std::string_view, 33> LongInt::ShortNumbers = {
    "",   "K",  "M",  "B",  "T",  "Q",  "aa", "bb", "cc", "dd", "ee",
    "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
    "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz", "??"};

int LongInt::DigitCount(double value) {
    if (!(value >= 1)) return 1;
    int length = static_cast<int>(std::log10(value)) + 1;
    // log10 may land a hair off at powers of ten; the count must agree with the divisions by
    // powers of ten below, or the lead would come out as 0 or as four digits.
    while (length > 1 && value < std::pow(10.0, length - 1)) --length;
    while (value >= std::pow(10.0, length)) ++length;
    return length;
}

std::string_view LongInt::Suffix(int length) {
    int index = std::clamp((length - 1) / 3, 0, static_cast<int>(ShortNumbers.size()) - 1);
    return ShortNumbers[static_cast<size_t>(index)];
}

std::string LongInt::MinifyDouble(double value) {
    if (!std::isfinite(value)) return Unabbreviated(value);
    if (value < 0) return "-" + MinifyDouble(-value);
    int length = DigitCount(value);
    int r = length % 3;
    int p = r != 0 ? length - r : length - 3;
    double lead = std::floor(value / std::pow(10.0, p));
    std::string text = std::to_string(static_cast<long long>(lead));
    if (length <= 3 || r == 0) return text.append(Suffix(length));
    int k = 3 - r;
    return text + "." + NextDigits(value, p, lead, k) + std::string(Suffix(length));
}

std::string LongInt::Minify6DigitsDouble(double value) {
    if (!std::isfinite(value)) return Unabbreviated(value);
    if (value < 0) return "-" + Minify6DigitsDouble(-value);
    int length = DigitCount(value);
    int r = length % 3;
    int p = r != 0 ? length - r : length - 3;
    double lead = std::floor(value / std::pow(10.0, p));
    std::string text = std::to_string(static_cast<long long>(lead));
    if (length < 4) return text.append(Suffix(length));
    return text + "." + NextDigits(value, p, lead, 3) + std::string(Suffix(length));
}

std::string LongInt::MinifyDoubleDollar(double value) {
    return "$" + MinifyDouble(value);
}
