/*
 * Pins down how numbers turn into text and back: abbreviations with group suffixes,
 * culture-dependent formatting and parsing, and the small numeric helpers beside them. Fixed
 * tables cover the chosen cases, while two sweeps walk the magnitudes of a double and compare the
 * abbreviations with text built from decimal digits or from the suffix table. Most checks compare
 * exact strings, so a change in rounding, digit count or separators shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "toolkit/Errors.h"
#include "toolkit/LongInt.h"
#include "toolkit/LongMax.h"
#include "toolkit/NumberUtils.h"

using TarnGames::NumberCulture;
using TarnGames::Tools::Extensions::NumberUtils;

namespace {

struct Abbreviation {
    double value;
    const char* minified;
};

// Cut off, never rounded; suffix per complete thousands group; "??" past the table.
const Abbreviation kAbbreviations[] = {
    {0, "0"},
    {0.5, "0"},
    {999, "999"},
    {1000, "1.00K"},
    {1050, "1.05K"},
    {9999, "9.99K"},
    {15000, "15.0K"},
    {150000, "150K"},
    {999999, "999K"},
    {1130000, "1.13M"},
    {1234567, "1.23M"},
    {12345678, "12.3M"},
    {123456789, "123M"},
    {1e18, "1.00aa"},
    {3.3e22, "33.0bb"},
    {1e93, "1.00zz"},
    {1e96, "1.00??"},
    {std::numeric_limits<double>::max(), "179??"},
};

TEST(LongInt, MinifyDoubleTable) {
    for (const Abbreviation& row : kAbbreviations)
        EXPECT_EQ(LongInt::MinifyDouble(row.value), row.minified) << "value " << row.value;
}

// Three digits follow the point whatever the size of the leading group, so 12345678 gives 12.345M.
// Below 1000 there is no point at all.
TEST(LongInt, Minify6DigitsTable) {
    const Abbreviation rows[] = {
        {0, "0"},
        {0.5, "0"},
        {999, "999"},
        {1500, "1.500K"},
        {1234567, "1.234M"},
        {12345678, "12.345M"},
        {123456789, "123.456M"},
        {999999, "999.999K"},
        {1000, "1.000K"},
    };
    for (const Abbreviation& row : rows)
        EXPECT_EQ(LongInt::Minify6DigitsDouble(row.value), row.minified) << "value " << row.value;
}

// The expected abbreviations of a number written as "<mantissa>e<exponent>", worked out from the
// written digits alone, as a person reading them would.
struct Written {
    std::string minified, sixDigits;
};
// Works on text alone, so no floating-point error can slip into the expected value. For "2.25" and
// exponent 4 the digits "225" become "22500", the lead is 2, and the results are "22.5" and
// "22.500", each with the suffix for five digits.
Written FromWrittenDigits(const std::string& mantissa, int exponent) {
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // Holds for a mantissa with one digit before its point; a caller with more must raise the
    // exponent to match.
    const size_t length = static_cast<size_t>(exponent) + 1;
    // Only pads here: the smallest exponent used is 3, giving four digits, and no mantissa has
    // more than three.
    digits.resize(length, '0');
    const std::string suffix(LongInt::Suffix(static_cast<int>(length)));
    // A full group leaves remainder 0, which has to count as three leading digits: 150000 has six
    // digits and starts with "150".
    const size_t lead = length % 3 != 0 ? length % 3 : 3;
    Written w;
    // Three digits are shown in total, so a lead of three leaves no room for a point.
    w.minified =
        digits.substr(0, lead) + (lead < 3 ? "." + digits.substr(lead, 3 - lead) : "") + suffix;
    w.sixDigits = digits.substr(0, lead) + "." + digits.substr(lead, 3) + suffix;
    return w;
}

TEST(LongInt, WrittenPowersAndMultiplesKeepTheirDigitsAtEveryMagnitude) {
    for (const char* mantissa : {"1", "1.5", "2.25", "9.99", "999"}) {
        // "999" has two more digits before the point than the other mantissas: 999e3 is 999000,
        // six digits long, which matches exponent 5.
        const int shift = std::string(mantissa) == "999" ? 2 : 0;
        for (int exponent = 3; exponent + shift <= 308; ++exponent) {
            const std::string written = std::string(mantissa) + "e" + std::to_string(exponent);
            const double value = std::strtod(written.c_str(), nullptr);
            if (!std::isfinite(value)) break;  // past the largest double
            const Written want = FromWrittenDigits(mantissa, exponent + shift);
            EXPECT_EQ(LongInt::MinifyDouble(value), want.minified) << written;
            EXPECT_EQ(LongInt::Minify6DigitsDouble(value), want.sixDigits) << written;
        }
    }
}

TEST(LongInt, EverySuffixAtBothEndsOfItsGroup) {
    for (size_t index = 1; index < LongInt::ShortNumbers.size(); ++index) {
        const std::string suffix(LongInt::ShortNumbers[index]);
        const int first = static_cast<int>(index) * 3;  // exponent of the group's first value
        const double lowest = std::strtod(("1e" + std::to_string(first)).c_str(), nullptr);
        // The nearest smaller double is the hardest case for cutting off: any rounding up would
        // show "1000" or move the value into the next group.
        const double below = std::nextafter(lowest, 0.0);
        EXPECT_EQ(LongInt::MinifyDouble(lowest), "1.00" + suffix) << "1e" << first;
        EXPECT_EQ(LongInt::Minify6DigitsDouble(lowest), "1.000" + suffix) << "1e" << first;
        // The double just below the group's start stays in the group before, cut off.
        EXPECT_EQ(LongInt::MinifyDouble(below),
                  "999" + std::string(LongInt::ShortNumbers[index - 1]))
            << "below 1e" << first;
        // Below 1000 the long form has no decimals either, so the group under the first suffix
        // would give "999", not "999.999".
        if (index > 1) {
            EXPECT_EQ(LongInt::Minify6DigitsDouble(below),
                      "999.999" + std::string(LongInt::ShortNumbers[index - 1]))
                << "below 1e" << first;
        }
    }
}

TEST(LongInt, DollarAndValuesOutsideTheRange) {
    EXPECT_EQ(LongInt::MinifyDoubleDollar(1050), "$1.05K");
    // Not what the abbreviation is built for, but never garbage.
    EXPECT_EQ(LongInt::MinifyDouble(-1050), "-1.05K");
    EXPECT_EQ(LongInt::MinifyDouble(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(LongInt::MinifyDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
    // A fraction below one is cut to zero, not written in exponent form.
    EXPECT_EQ(LongInt::MinifyDouble(0.0001), "0");
}

TEST(LongMax, LargestOrTheTypesFloorWhenEmpty) {
    const std::vector<int64_t> ints = {3, -7, 12, 12, 0};
    const std::vector<double> doubles = {-1e300, 2.5, -0.5};
    EXPECT_EQ(LongMax::Max(ints), 12);
    EXPECT_EQ(LongMax::Max(doubles), 2.5);
    EXPECT_EQ(LongMax::Max(std::span<const int64_t>()), std::numeric_limits<int64_t>::min());
    // The floor for doubles is the most negative finite value, not numeric_limits::min(), which is
    // the smallest positive normal one.
    EXPECT_EQ(LongMax::Max(std::span<const double>()), -1.7976931348623157e308);
}

// The sign is lost on purpose of the expectation: negative infinity also becomes the positive
// maximum, while finite values pass unchanged.
TEST(NumberUtils, CaptureTurnsEitherInfinityIntoTheLargestFiniteDouble) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberUtils::Capture(-inf), 1.7976931348623157e308);
    EXPECT_EQ(NumberUtils::Capture(inf), 1.7976931348623157e308);
    EXPECT_EQ(NumberUtils::Capture(-5.0), -5.0);
    EXPECT_TRUE(NumberUtils::IsInfinity(-inf));
    EXPECT_FALSE(NumberUtils::IsInfinity(std::numeric_limits<double>::max()));
}

TEST(NumberUtils, ClampAndRemap) {
    EXPECT_EQ(NumberUtils::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(NumberUtils::Clamp(11, 0, 10), 10);
    EXPECT_EQ(NumberUtils::Clamp(4, 0, 10), 4);
    EXPECT_FLOAT_EQ(NumberUtils::Remap(5, 0, 10, 100, 200), 150);
    // 20 lies two source ranges above 0, so the result is 100 + 2 * 100.
    EXPECT_FLOAT_EQ(NumberUtils::Remap(20, 0, 10, 100, 200), 300);  // not clamped
}

// Seventeen significant digits are enough to restore any finite double exactly, which is why the
// read-back below compares without a tolerance. The price is text such as 0.10000000000000001 for
// 0.1.
TEST(NumberUtils, DToStrWritesSeventeenSignificantDigitsAndReadsBack) {
    const NumberCulture invariant = NumberCulture::Invariant();
    EXPECT_EQ(NumberUtils::DToStr(0.1, invariant), "0.10000000000000001");
    EXPECT_EQ(NumberUtils::DToStr(1234, invariant), "1234");
    EXPECT_EQ(NumberUtils::DToStr(1e20, invariant), "1E+20");
    EXPECT_EQ(NumberUtils::DToStr(-1e-7, invariant), "-9.9999999999999995E-08");
    for (double v : {0.1, -1e-7, 1e20, 123456.789, std::numeric_limits<double>::max()})
        EXPECT_EQ(NumberUtils::StrToD(NumberUtils::DToStr(v, invariant), invariant), v);

    // The fields are the decimal separator, the group separator and the group sizes, one byte per
    // size.
    const NumberCulture german{",", ".", "\3"};
    EXPECT_EQ(NumberUtils::DToStr(2.5, german), "2,5");
    EXPECT_EQ(NumberUtils::StrToD("1.234,5", german), 1234.5);
}

TEST(NumberUtils, StrToDEmptyIsZeroAndGarbageIsAnError) {
    EXPECT_EQ(NumberUtils::StrToD(""), 0);
    EXPECT_EQ(NumberUtils::StrToD(static_cast<const char*>(nullptr)), 0);
    EXPECT_THROW(NumberUtils::StrToD("abc"), TarnGames::FormatError);
}

TEST(NumberUtils, DToStrMinifiedSwitchesToTheAbbreviationAtOneMillion) {
    const NumberCulture english{".", ",", "\3"};
    EXPECT_EQ(NumberUtils::DToStrMinified(999999, english), "999,999");
    // The switch looks at the value before rounding: 999999.5 is still under a million, so it
    // keeps the plain form even though it prints as one.
    EXPECT_EQ(NumberUtils::DToStrMinified(999999.5, english), "1,000,000");  // rounds, N0 form
    EXPECT_EQ(NumberUtils::DToStrMinified(1000000, english), "1.00M");
    EXPECT_EQ(NumberUtils::DToStrMinified(2.5, english), "3");  // half away from zero
    EXPECT_EQ(NumberUtils::DToStrMinified(-1234.4, english), "-1,234");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(NumberUtils::DToStrMinified(-0.4, english), "0");
    const NumberCulture indian{".", ",", "\3\2"};
    // Sizes count from the right and the last one repeats: three digits, then twos, giving
    // 9,87,654.
    EXPECT_EQ(NumberUtils::DToStrMinified(987654, indian), "9,87,654");
    EXPECT_EQ(NumberUtils::DToStrMinified(987654, NumberCulture{".", "", ""}), "987654");
}

}  // namespace
