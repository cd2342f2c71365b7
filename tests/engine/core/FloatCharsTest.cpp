// The snprintf / strtod fallback must give exactly the library's own texts and values, since
// the web build's library has no floating to_chars / from_chars and every saved number and
// shown text goes through it there.
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Runs one writer and returns exactly the characters it produced. to_chars adds no terminating
// zero, so the end comes from result.ptr. The buffer has to hold the longest fixed text: the
// largest double has 309 digits before the point, and with 17 decimals that makes 327 characters.
template <class Write>
std::string Text(Write write) {
    char buffer[512];
    const std::to_chars_result result = write(buffer, buffer + sizeof buffer);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

std::vector<double> Doubles() {
    // Edge values picked by hand: both zeros, since the sign of -0.0 must survive, the smallest
    // subnormal and normal doubles, the largest double, and exact ties such as 0.25 at one decimal
    // or 999999.5 at none, where the rounding rule shows.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  0.25,
                                  100.0,
                                  1e10,
                                  1e-5,
                                  0.0001,
                                  123456789.0,
                                  1e21,
                                  1e22,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  3.0 / 7,
                                  1.0 / 3,
                                  2.5e-7,
                                  999999.5,
                                  1e15,
                                  1234.5678,
                                  -98.76};
    // The fixed seed repeats the same numbers on each run with a given library, so a failure can
    // be reproduced. They are positive and spread over about 60 powers of ten.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 300; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    return values;
}

TEST(FloatCharsTest, ShortestTextsMatchTheLibrary) {
    for (const double value : Doubles()) {
        SCOPED_TRACE(value);
        // The float overload is checked on its own because its shortest text differs: 0.1f is
        // written 0.1, while the same value widened to double needs 0.10000000149011612.
        auto f = static_cast<float>(value);
        EXPECT_EQ(
            Text([&](char* a, char* b) { return engine::fallback::FloatToChars(a, b, value); }),
            Text([&](char* a, char* b) { return std::to_chars(a, b, value); }));
        EXPECT_EQ(Text([&](char* a, char* b) { return engine::fallback::FloatToChars(a, b, f); }),
                  Text([&](char* a, char* b) { return std::to_chars(a, b, f); }));
        // A format without a precision still asks for the fewest digits that read back to the same
        // value, only in the given notation: 100 becomes 1e+02 or 100.
        for (const auto format : {std::chars_format::scientific, std::chars_format::fixed})
            EXPECT_EQ(Text([&](char* a, char* b) {
                          return engine::fallback::FloatToChars(a, b, value, format);
                      }),
                      Text([&](char* a, char* b) { return std::to_chars(a, b, value, format); }));
        // Precision counts decimals in scientific and fixed but significant digits in general, so
        // 1234.5678 at 2 gives 1.23e+03, 1234.57 and 1.2e+03.
        for (const auto format :
             {std::chars_format::scientific, std::chars_format::fixed, std::chars_format::general})
            for (const int precision : {0, 1, 2, 6, 17})
                EXPECT_EQ(Text([&](char* a, char* b) {
                              return engine::fallback::FloatToChars(a, b, value, format, precision);
                          }),
                          Text([&](char* a, char* b) {
                              return std::to_chars(a, b, value, format, precision);
                          }));
    }
}

TEST(FloatCharsTest, SpecialValuesAndShortBuffers) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(
            Text([&](char* a, char* b) { return engine::fallback::FloatToChars(a, b, value); }),
            Text([&](char* a, char* b) { return std::to_chars(a, b, value); }));
    char small[3];
    // 1234.5 needs six characters and the buffer has three, so the call must report an error
    // instead of cutting the text short.
    EXPECT_EQ(engine::fallback::FloatToChars(small, small + sizeof small, 1234.5).ec,
              std::errc::value_too_large);
    // 123 fills the three characters exactly. snprintf also wants room for a terminating zero, so
    // a fallback printing straight into the caller's range would fail here.
    EXPECT_EQ(engine::fallback::FloatToChars(small, small + sizeof small, 123.0).ec, std::errc());
}

// Many of these texts are ones strtod reads differently from from_chars: strtod skips leading
// spaces, accepts a plus sign and reads 0x10 as sixteen, while from_chars rejects the first two
// and stops after the 0 of the third.
TEST(FloatCharsTest, ReadingMatchesTheLibrary) {
    const std::vector<std::string> texts = {"0",
                                            "-0",
                                            "1.5",
                                            "  1",
                                            "+1",
                                            "1e5",
                                            "1e",
                                            "1e+",
                                            ".5",
                                            "5.",
                                            ".",
                                            "-",
                                            "",
                                            "abc",
                                            "0x10",
                                            "inf",
                                            "-INF",
                                            "infinity",
                                            "nan",
                                            "1.5x",
                                            "1e400",
                                            "-1e400",
                                            "1e-400",
                                            "4.9e-324",
                                            "3.4028236e38",
                                            "1.17549435e-38",
                                            "12,5",
                                            "1E-2",
                                            "0.1000000000000000055511151231257827"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // No text reads as -7, so a result still at -7 was left untouched, and the comparison
        // below also covers what a failed read does to its output.
        double ours = -7, theirs = -7;
        const auto a = engine::fallback::FloatFromChars(first, last, ours);
        const auto b = std::from_chars(first, last, theirs);
        EXPECT_EQ(a.ec, b.ec);
        // The end pointer shows how much was consumed: 1e stops before the e, and 12,5 before the
        // comma.
        EXPECT_EQ(a.ptr, b.ptr);
        // NaN is unequal even to itself, so the values are compared only when the library read a
        // number; a NaN from the fallback alone still fails.
        if (!std::isnan(theirs)) {
            EXPECT_EQ(ours, theirs);
        }
        // Float has its own limits: 3.4028236e38 and 4.9e-324 are within a double's range but
        // outside a float's.
        float oursF = -7, theirsF = -7;
        const auto c = engine::fallback::FloatFromChars(first, last, oursF);
        const auto d = std::from_chars(first, last, theirsF);
        EXPECT_EQ(c.ec, d.ec);
        EXPECT_EQ(c.ptr, d.ptr);
        if (!std::isnan(theirsF)) {
            EXPECT_EQ(oursF, theirsF);
        }
    }
}

}  // namespace
