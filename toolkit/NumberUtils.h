#pragma once
// Clamping, capping of infinities, text conversion in the current culture and remapping of
// large counts held as doubles.
#include <string>
#include <string_view>

#include "toolkit/NumberCulture.h"

namespace TarnGames::Tools::Extensions {

class NumberUtils {
  public:
    static double Clamp(double value, double min, double max);
    // An infinity of either sign becomes the largest finite double (positive).
    static double Capture(double number);
    static bool IsInfinity(double number);

    // 17 significant digits, general format ("G17"): round-trips every double.
    static std::string DToStr(double number,
                              const NumberCulture& culture = NumberCulture::Current());
    // 0 for an absent or empty text; FormatError when the text is not a number of the culture.
    static double StrToD(std::string_view numberStr,
                         const NumberCulture& culture = NumberCulture::Current());
    static double StrToD(const char* numberStr,
                         const NumberCulture& culture = NumberCulture::Current());
    // LongInt::MinifyDouble from 1000000 on; below, the whole number with the culture's digit
    // grouping ("N0"), rounded half away from zero.
    static std::string DToStrMinified(double number,
                                      const NumberCulture& culture = NumberCulture::Current());

    // Maps `from1..to1` onto `from2..to2`, not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);

    NumberUtils() = delete;
};

}  // namespace TarnGames::Tools::Extensions
