#pragma once
// Number texts in a given culture, without the C library's global locale: the scanner behind
// every number reader of the toolkit and the fixed, general and grouped writers.
//
// Reading rules (the runtime's "float" style): blanks (tab, line feed, vertical tab, form feed,
// carriage return, space) around the number; one leading "+" or "-"; digits with group
// separators only after the first integer digit and before the point; a decimal point with
// digits on at least one side; an exponent "e"/"E" with optional sign when allowed; the words
// "Infinity" and "NaN" in any letter case. A value beyond the type's range reads as infinity,
// one below its smallest step as zero.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/NumberCulture.h"

namespace TarnGames {

struct NumberStyle {
    bool allowExponent = true;
    bool allowTrailingSign = false;  // "5-": the decimal style only
};

// A number text taken apart; digits are ASCII, group separators already removed.
struct ScannedNumber {
    enum class Kind { Finite, Infinity, NaN };
    Kind kind = Kind::Finite;
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    int64_t exponent = 0;  // clamped to +-1e9, far beyond any type's range
};

class NumberText {
  public:
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);

    static std::optional<ScannedNumber> Scan(std::string_view text, const NumberCulture& culture,
                                             NumberStyle style = {});
    static std::optional<double> ParseDouble(std::string_view text, const NumberCulture& culture);
    static std::optional<float> ParseFloat(std::string_view text, const NumberCulture& culture);

    // Fixed point with exactly `places` digits after the point, from the exact binary value,
    // rounded to nearest. Infinities and not-a-number read "Infinity", "-Infinity", "NaN".
    static std::string FormatFixed(double value, int places, const NumberCulture& culture);
    // `significantDigits` significant digits, trailing zeros dropped, scientific ("1E+20",
    // "1E-05") when the exponent is below -4 or not below the digit count: printf's %G.
    static std::string FormatGeneral(double value, int significantDigits,
                                     const NumberCulture& culture);
    // A run of ASCII digits (optionally led by "-") with the culture's group separators.
    static std::string GroupDigits(std::string_view digits, const NumberCulture& culture);
};

}  // namespace TarnGames
