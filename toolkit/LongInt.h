#pragma once
// Display abbreviations of large counts held as doubles: at most three significant digits and
// a suffix per power of a thousand ("K", "M", "B", "T", "Q", then "aa" to "zz", then "??").
// Digits are cut off, never rounded, so 999999 shows as 999K and never reaches the next suffix.
#include <array>
#include <string>
#include <string_view>

class LongInt {
  public:
    // Indexed by the number of complete thousands groups above the first.
    static const std::array<std::string_view, 33> ShortNumbers;

    static std::string MinifyDouble(double value);
    // Up to three digits before the point and, from four integer digits on, always three after.
    static std::string Minify6DigitsDouble(double value);
    static std::string MinifyDoubleDollar(double value);

    // The integer digit count: 1 for values below 10, including 0 and fractions (a value below
    // 1 shows as "0").
    static int DigitCount(double value);
    // The table's suffix for a number of `length` integer digits; "??" beyond the table.
    static std::string_view Suffix(int length);

    LongInt() = delete;
};
