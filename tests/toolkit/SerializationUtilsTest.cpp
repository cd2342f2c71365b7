/*
 * Pins down the text format that SerializationUtils writes and reads, together with the Decimal
 * type behind part of it. Single values are written first, then read back from their own text,
 * then read from looser text than the writer produces. Failed reading takes two paths: float,
 * double and Decimal log an error and give zero, while integers, bool, char and composites with
 * too few parts throw to the caller. Collections build on the same element rules, joined with "#".
 * Equality between live and stored values has its own rules for each type, checked near the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "toolkit/Decimal.h"
#include "toolkit/Errors.h"
#include "toolkit/SerializationUtils.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::testing::LogCapture;
using TarnGames::Decimal;
using TarnGames::FormatError;
using TarnGames::NotSupportedError;
using TarnGames::OverflowError;
using TarnGames::Serialization::SerializationUtils;

namespace {

// The text must be one that Parse accepts, since its result is dereferenced without a check;
// refused texts are tested on Decimal::Parse directly.
Decimal Dec(std::string_view text) {
    return *Decimal::Parse(text);
}

TEST(SerializationUtils, WritesEveryValueType) {
    EXPECT_EQ(SerializationUtils::FromObjectToString(std::string("Default Value")),
              "Default Value");
    // A null pointer, an empty optional and a null C string are all absent values and share one
    // text, distinct from the empty string.
    EXPECT_EQ(SerializationUtils::FromObjectToString(nullptr), "Nil");
    EXPECT_EQ(SerializationUtils::FromObjectToString(std::optional<std::string>()), "Nil");
    EXPECT_EQ(SerializationUtils::FromObjectToString(static_cast<const char*>(nullptr)), "Nil");
    EXPECT_EQ(SerializationUtils::FromObjectToString(true), "True");
    EXPECT_EQ(SerializationUtils::FromObjectToString(false), "False");
    EXPECT_EQ(SerializationUtils::FromObjectToString('x'), "x");
    // Eight-bit integers are written as numbers although the language treats them as character
    // types; only char itself is written as a character.
    EXPECT_EQ(SerializationUtils::FromObjectToString(uint8_t{200}), "200");
    EXPECT_EQ(SerializationUtils::FromObjectToString(int8_t{-128}), "-128");
    EXPECT_EQ(SerializationUtils::FromObjectToString(int32_t{-42}), "-42");
    EXPECT_EQ(SerializationUtils::FromObjectToString(uint32_t{4000000000u}), "4000000000");
    EXPECT_EQ(SerializationUtils::FromObjectToString(std::numeric_limits<int64_t>::min()),
              "-9223372036854775808");
    EXPECT_EQ(SerializationUtils::FromObjectToString(std::numeric_limits<uint64_t>::max()),
              "18446744073709551615");
    // Floating-point and decimal values always carry seven decimals, even when they are whole
    // numbers.
    EXPECT_EQ(SerializationUtils::FromObjectToString(1.5f), "1.5000000");
    EXPECT_EQ(SerializationUtils::FromObjectToString(-0.25), "-0.2500000");
    EXPECT_EQ(SerializationUtils::FromObjectToString(1234567.0), "1234567.0000000");  // no groups
    EXPECT_EQ(SerializationUtils::FromObjectToString(Decimal(10)), "10.0000000");
    // The eighth decimal is 8, so the seventh is rounded up from 7 to 8.
    EXPECT_EQ(SerializationUtils::FromObjectToString(Dec("0.123456789")), "0.1234568");
    EXPECT_EQ(SerializationUtils::FromObjectToString(Vector2(1, -2.5f)), "(1.0000000, -2.5000000)");
    EXPECT_EQ(SerializationUtils::FromObjectToString(Vector3(1, 2, 3)),
              "(1.0000000, 2.0000000, 3.0000000)");
    EXPECT_EQ(SerializationUtils::FromObjectToString(Vector4(1, 2, 3, 4)),
              "(1.0000000, 2.0000000, 3.0000000, 4.0000000)");
    // The constructor takes w first while the text puts w last, so the identity's 1 moves to the
    // end.
    EXPECT_EQ(SerializationUtils::FromObjectToString(Quaternion(1, 0, 0, 0)),  // identity
              "(0.0000000, 0.0000000, 0.0000000, 1.0000000)");
    EXPECT_EQ(SerializationUtils::FromObjectToString(Color(1, 0.5f, 0, 1)),
              "RGBA(1.0000000, 0.5000000, 0.0000000, 1.0000000)");
}

TEST(SerializationUtils, ValuesReadBackFromTheirOwnText) {
    auto roundTrip = [](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        // T is the argument's type without const and reference, so each value is read back as
        // exactly the type it was written from.
        return SerializationUtils::FromStringToObject<T>(
            SerializationUtils::FromObjectToString(value));
    };
    EXPECT_EQ(roundTrip(std::string("a b")), "a b");
    EXPECT_EQ(roundTrip(true), true);
    EXPECT_EQ(roundTrip('#'), '#');
    EXPECT_EQ(roundTrip(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(roundTrip(std::numeric_limits<uint64_t>::max()),
              std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(roundTrip(int16_t{-32768}), -32768);
    EXPECT_EQ(roundTrip(1.5f), 1.5f);
    EXPECT_EQ(roundTrip(-0.25), -0.25);
    // The largest magnitude that fits in 96 bits. Its text ends in seven zero decimals, which
    // would not fit beside the 29 digits, so the reader has to cope with them without overflowing.
    EXPECT_EQ(roundTrip(Dec("-79228162514264337593543950335")),
              Dec("-79228162514264337593543950335"));
    EXPECT_EQ(roundTrip(Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(roundTrip(Color(1, 0.5f, 0, 1)), Color(1, 0.5f, 0, 1));
    // Halves survive seven decimals exactly, and the alternating signs expose a reader that mixes
    // up the place of w.
    EXPECT_EQ(roundTrip(Quaternion(0.5f, -0.5f, 0.5f, -0.5f)),
              Quaternion(0.5f, -0.5f, 0.5f, -0.5f));
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(roundTrip(-inf), -inf);
    // NaN never equals itself, so it needs isnan where the other values use plain equality.
    EXPECT_TRUE(std::isnan(roundTrip(std::numeric_limits<double>::quiet_NaN())));
}

TEST(SerializationUtils, NilIsTheAbsentString) {
    EXPECT_EQ(SerializationUtils::FromStringToObject<std::optional<std::string>>("Nil"),
              std::nullopt);
    // The marker is case-sensitive: in lower case it is ordinary text.
    EXPECT_EQ(SerializationUtils::FromStringToObject<std::optional<std::string>>("nil"), "nil");
    // A plain std::string cannot be absent: the nearest it holds is the empty text.
    EXPECT_EQ(SerializationUtils::FromStringToObject<std::string>("Nil"), "");
}

TEST(SerializationUtils, ReaderAcceptanceTable) {
    // Surrounding blanks and letter case do not matter to the bool reader.
    EXPECT_TRUE(SerializationUtils::FromStringToObject<bool>("  tRuE\t"));
    EXPECT_FALSE(SerializationUtils::FromStringToObject<bool>("FALSE"));
    EXPECT_EQ(SerializationUtils::FromStringToObject<int32_t>(" +17 "), 17);
    EXPECT_EQ(SerializationUtils::FromStringToObject<int32_t>("-0042"), -42);
    // A minus sign is accepted for an unsigned type as long as the value is zero; "-1" overflows
    // in the refusal test below.
    EXPECT_EQ(SerializationUtils::FromStringToObject<uint8_t>("-0"), 0);
    EXPECT_EQ(SerializationUtils::FromStringToObject<int8_t>("-128"), -128);
    // Group commas, a sign, a fraction and an exponent may be combined: -1234.5 times 10 is
    // -12345.
    EXPECT_EQ(SerializationUtils::FromStringToObject<float>(" -1,234.5e1 "), -12345.0f);
    EXPECT_EQ(SerializationUtils::FromStringToObject<double>(".5"), 0.5);
    EXPECT_EQ(SerializationUtils::FromStringToObject<double>("5."), 5.0);
    // Magnitudes outside the floating-point range are not errors: too large becomes infinity, too
    // small becomes zero.
    EXPECT_EQ(SerializationUtils::FromStringToObject<double>("1e400"),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(SerializationUtils::FromStringToObject<float>("1e-50"), 0.0f);
    // The decimal reader also takes the minus sign after the digits.
    EXPECT_EQ(SerializationUtils::FromStringToObject<Decimal>(" 1,000.50- "), Dec("-1000.5"));
    // Blanks around the components are ignored, and so is a component beyond the three that are
    // needed.
    EXPECT_EQ(SerializationUtils::FromStringToObject<Vector3>("(1,2 ,3, 9)"), Vector3(1, 2, 3));
    EXPECT_EQ(SerializationUtils::FromStringToObject<Color>("RGBA(1, 0.5, 0, 1)"),
              Color(1, 0.5f, 0, 1));
}

TEST(SerializationUtils, NumberTextsThatDoNotParseAreLoggedAndReadAsZero) {
    struct Row {
        // Every reader is wrapped to return double, so float, double and Decimal rows fit in one
        // table.
        std::function<double()> read;
        const char* logged;
    };
    const Row rows[] = {
        {[] { return SerializationUtils::FromStringToObject<float>("abc"); },
         "error: Can't parse float from value: 'abc'"},
        {[] { return SerializationUtils::FromStringToObject<double>("1..2"); },
         "error: Can't parse double from value: '1..2'"},
        {[] { return SerializationUtils::FromStringToObject<double>(",5"); },
         "error: Can't parse double from value: ',5'"},
        {[] { return SerializationUtils::FromStringToObject<Decimal>("1e5").ToDouble(); },
         "error: Can't parse decimal from value: '1e5'"},
        {[] { return SerializationUtils::FromStringToObject<Decimal>("-5-").ToDouble(); },
         "error: Can't parse decimal from value: '-5-'"},
    };
    for (const Row& row : rows) {
        // A new capture for each row makes the line count cover that row's reading alone.
        LogCapture log;
        EXPECT_EQ(row.read(), 0.0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], row.logged);
    }
    LogCapture log;
    // Components follow the float rule: the bad one is logged and becomes 0, and the rest of the
    // vector is still read.
    EXPECT_EQ(SerializationUtils::FromStringToObject<Vector2>("(x, 2)"), Vector2(0, 2));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"error: Can't parse float from value: 'x'"});
}

TEST(SerializationUtils, ReadersThatRefuseRaiseToTheCaller) {
    EXPECT_THROW(SerializationUtils::FromStringToObject<int32_t>("abc"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<int32_t>("1.5"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<int32_t>(""), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<int32_t>("Nil"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<int32_t>("- 5"), FormatError);
    // Well-formed digits outside the type's range raise OverflowError, while text that is not an
    // integer raises FormatError; callers can tell the two apart.
    EXPECT_THROW(SerializationUtils::FromStringToObject<uint8_t>("256"), OverflowError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<uint32_t>("-1"), OverflowError);
    // This is 2^63, one more than the largest int64_t.
    EXPECT_THROW(SerializationUtils::FromStringToObject<int64_t>("9223372036854775808"),
                 OverflowError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<bool>("yes"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<char>("ab"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<char>(""), FormatError);
    // Too few components throw, unlike a component that is present but unreadable, which only
    // reads as zero.
    EXPECT_THROW(SerializationUtils::FromStringToObject<Vector3>("(1, 2)"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<Vector2>("("), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<Quaternion>("(1, 2, 3)"), FormatError);
    EXPECT_THROW(SerializationUtils::FromStringToObject<Color>("RGBA"), FormatError);

    // The throws themselves are asserted above; these blocks look at the message, which quotes the
    // offending text.
    try {
        SerializationUtils::FromStringToObject<bool>("yes");
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "String 'yes' was not recognized as a valid Boolean.");
    }
    try {
        SerializationUtils::FromStringToObject<int32_t>("abc");
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Can't parse int32_t from value: 'abc'");
    }
}

TEST(SerializationUtils, UnsupportedTypesNameThemselves) {
    enum class Kind { A };
    EXPECT_FALSE(SerializationUtils::IsTypeSupported<Kind>());
    // Support goes by exact type, not by width: where int64_t is long, long long is a different
    // type and is refused although both have 64 bits.
    EXPECT_FALSE(SerializationUtils::IsTypeSupported<long long>());
    EXPECT_FALSE(SerializationUtils::IsTypeSupported(typeid(std::vector<int>)));
    EXPECT_TRUE(SerializationUtils::IsTypeSupported(typeid(Decimal)));
    EXPECT_TRUE(SerializationUtils::IsTypeSupported<uint64_t>());
    try {
        SerializationUtils::FromObjectToString(std::vector<int>{1});
        // Reached only if nothing was thrown, so a silent success fails the test.
        FAIL();
    } catch (const NotSupportedError& e) {
        // The message holds the readable C++ type name, whose spelling, such as the space in ">
        // >", depends on the toolchain.
        EXPECT_STREQ(e.what(), "Type 'std::vector<int, std::allocator<int> >' is not supported.");
    }
    EXPECT_THROW(SerializationUtils::FromStringToObject<long long>("1"), NotSupportedError);
    EXPECT_THROW(SerializationUtils::CompareValueWithSerializedValue(Kind::A, Kind::A),
                 NotSupportedError);
}

TEST(SerializationUtils, CollectionsJoinWithHashAndDropEmptyPieces) {
    const std::vector<Vector3> vectors = {{1, 0, 0}, {0, 2, 0}};
    EXPECT_EQ(SerializationUtils::FromCollectionToString(vectors),
              "(1.0000000, 0.0000000, 0.0000000)#(0.0000000, 2.0000000, 0.0000000)");
    EXPECT_EQ(SerializationUtils::FromStringToArray<Vector3>(
                  SerializationUtils::FromCollectionToString(vectors)),
              vectors);

    // An empty collection and the empty text stand for each other, so no element is invented on
    // reading.
    EXPECT_EQ(SerializationUtils::FromCollectionToString(std::vector<Color>()), "");
    EXPECT_TRUE(SerializationUtils::FromStringToList<Color>("").empty());

    // Any iterable collection writes; an empty string element vanishes on reading, and a "#"
    // inside a string splits it.
    const std::list<std::string> words = {"a", "", "b#c"};
    // Nothing is escaped: three elements go out, and three different ones come back, because the
    // empty piece is dropped while "b#c" is split in two.
    EXPECT_EQ(SerializationUtils::FromCollectionToString(words), "a##b#c");
    EXPECT_EQ(SerializationUtils::FromStringToList<std::string>("a##b#c"),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SerializationUtils::FromStringToList<std::optional<std::string>>("x#Nil"),
              (std::vector<std::optional<std::string>>{"x", std::nullopt}));

    // The pointer is typed so that the call means a missing collection, which is an error, unlike
    // an empty one.
    const std::vector<int>* absent = nullptr;
    EXPECT_THROW(SerializationUtils::FromCollectionToString(absent), TarnGames::ArgumentNullError);
    // The first element that refuses stops the reading.
    EXPECT_THROW(SerializationUtils::FromStringToList<int32_t>("1#x#3"), FormatError);
}

TEST(SerializationUtils, CompareWithSerializedValue) {
    const Vector3 v(0.1f, 0.2f, 0.3f);
    EXPECT_TRUE(SerializationUtils::CompareValueWithSerializedValue(
        v, SerializationUtils::FromStringToVector3(SerializationUtils::FromVector3ToString(v))));
    // The z values differ by only 0.00002, which already counts as a change; any tolerance has to
    // stay below that.
    EXPECT_FALSE(
        SerializationUtils::CompareValueWithSerializedValue(v, Vector3(0.1f, 0.2f, 0.30002f)));
    const Color c(0.3f, 0.6f, 0.9f, 1);
    EXPECT_TRUE(SerializationUtils::CompareValueWithSerializedValue(
        c, SerializationUtils::FromStringToColor(SerializationUtils::FromColorToString(c))));
    const Quaternion q(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(SerializationUtils::CompareValueWithSerializedValue(q, q));
    // Both describe the same rotation, but the comparison looks at components, so the negated one
    // differs.
    EXPECT_FALSE(SerializationUtils::CompareValueWithSerializedValue(q, -q));
    // Decimals compare by value; the number of trailing zeros does not matter.
    EXPECT_TRUE(SerializationUtils::CompareValueWithSerializedValue(Dec("1.0"), Dec("1.00")));
    EXPECT_TRUE(SerializationUtils::CompareValueWithSerializedValue(std::optional<std::string>(),
                                                                    std::optional<std::string>()));
    // These are neighbouring float values, so plain floats are compared with no tolerance at all.
    EXPECT_FALSE(SerializationUtils::CompareValueWithSerializedValue(1.5f, 1.5000001f));
}

TEST(Decimal, ParsesRoundsAndRefusesBeyondNinetySixBits) {
    EXPECT_EQ(Dec("0.1").ToString(7), "0.1000000");
    // The eighth decimal is exactly 5, which rounds the seventh from 0 to 1.
    EXPECT_EQ(Dec("0.00000005").ToString(7), "0.0000001");   // half away from zero
    EXPECT_EQ(Dec("-0.00000004").ToString(7), "0.0000000");  // no sign before zero
    // Of the 32 decimals given, only 28 are kept; surplus precision is rounded off rather than
    // refused.
    EXPECT_EQ(Dec("1.23456789012345678901234567890123").scale(), 28);
    EXPECT_FALSE(Decimal::Parse("79228162514264337593543950336"));  // 2^96
    EXPECT_TRUE(Decimal::Parse("79228162514264337593543950335"));
    // A sign may stand before or after the digits, but not on both sides.
    EXPECT_FALSE(Decimal::Parse("+5-"));
    EXPECT_FALSE(Decimal::Parse("Infinity"));
}

}  // namespace
