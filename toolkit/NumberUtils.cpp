/*
 * Number helpers for callers that want a plain value or an exception. Text conversion is delegated
 * to NumberText, and abbreviation to LongInt. Empty and null texts read as 0, while an unreadable
 * one throws FormatError.
 */
#include "toolkit/NumberUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/FloatChars.h"
#include "toolkit/Errors.h"
#include "toolkit/LongInt.h"
#include "toolkit/NumberText.h"

namespace TarnGames::Tools::Extensions {

double NumberUtils::Clamp(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double NumberUtils::Capture(double number) {
    return IsInfinity(number) ? std::numeric_limits<double>::max() : number;
}

bool NumberUtils::IsInfinity(double number) {
    return std::isinf(number);
}

// 17 significant digits are enough to restore any finite double exactly, at the price of texts
// such as "0.10000000000000001" for 0.1.
std::string NumberUtils::DToStr(double number, const NumberCulture& culture) {
    return NumberText::FormatGeneral(number, 17, culture);
}

double NumberUtils::StrToD(std::string_view numberStr, const NumberCulture& culture) {
    if (numberStr.empty()) return 0;
    std::optional<double> value = NumberText::ParseDouble(numberStr, culture);
    if (!value)
        throw FormatError("Can't parse double from value: '" + std::string(numberStr) + "'");
    return *value;
}

double NumberUtils::StrToD(const char* numberStr, const NumberCulture& culture) {
    // Null is caught here because a string_view must not be built from it.
    return numberStr ? StrToD(std::string_view(numberStr), culture) : 0.0;
}

std::string NumberUtils::DToStrMinified(double number, const NumberCulture& culture) {
    // Tested before rounding, so 999999.6 still shows as a grouped 1000000. Negative numbers never
    // get here and are grouped at any size.
    if (number >= 1000000) return LongInt::MinifyDouble(number);
    if (std::isnan(number) || std::isinf(number))
        return NumberText::FormatFixed(number, 0, culture);
    double whole = std::round(number);
    if (whole == 0) whole = 0;  // no "-0"
    char buffer[400];
    auto [end, ec] =
        engine::FloatToChars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    (void)ec;  // a whole double always fits the buffer
    return NumberText::GroupDigits(std::string_view(buffer, static_cast<size_t>(end - buffer)),
                                   culture);
}

// Linear and not limited to the target range: from 10..20 to 0..100, 15 gives 50 and 25 gives 150.
// `from1` and `to1` must differ, as their difference is the divisor.
float NumberUtils::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace TarnGames::Tools::Extensions
