/*
 * Turns supported values into culture-independent text for storage and reads them back. Fractional
 * numbers are written with a fixed count of digits; vectors, colors and quaternions become a
 * bracketed list that Join builds and ReadComponents takes apart. Malformed integers, booleans,
 * characters and lists throw, while a malformed float, double or decimal is logged and becomes
 * zero. The Near overloads tell whether a value differs from a stored one, after passing it
 * through the same text.
 */
#include "toolkit/SerializationUtils.h"

#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "toolkit/NumberText.h"

namespace TarnGames::Serialization {
namespace {

// Built once, on first use, and shared by the formatting and the fractional parses here, so the
// user's culture cannot change the decimal mark in stored text.
const NumberCulture& Invariant() {
    static const NumberCulture culture = NumberCulture::Invariant();
    return culture;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The runtime's integer parse: blanks around, one leading sign, ASCII digits, range checked.
// "-0" is a valid unsigned zero.
template <class Int>
Int ParseInteger(std::string_view text, const char* typeName) {
    // The errors below quote the text as given, blanks included, not the trimmed view.
    std::string_view digits = NumberText::Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        throw FormatError(std::string("Can't parse ") + typeName + " from value: " + Quoted(text));
    // Accumulate the magnitude in 64 unsigned bits, refusing anything beyond the type's range.
    using Wide = unsigned long long;
    // For int8_t the limit is 127, or 128 after a minus sign; for uint8_t it is 255, or 0 after a
    // minus sign, so "-5" overflows while "-0" passes.
    Wide limit = static_cast<Wide>(std::numeric_limits<Int>::max());
    if (negative) {
        if constexpr (std::is_signed_v<Int>)
            limit += 1;  // |min| of two's complement
        else
            limit = 0;  // "-0" only
    }
    Wide magnitude = 0;
    bool overflow = false;
    for (char c : digits) {
        if (c < '0' || c > '9')
            throw FormatError(std::string("Can't parse ") + typeName +
                              " from value: " + Quoted(text));
        Wide digit = static_cast<Wide>(c - '0');
        // Tested before multiplying, so the magnitude cannot wrap even for 64-bit types. With
        // limit 127, "128" arrives with magnitude 12 and digit 8: 12 equals 127 / 10 and 8 exceeds
        // 7, so it overflows. With limit 128, "-128" passes.
        if (magnitude > limit / 10 || (magnitude == limit / 10 && digit > limit % 10))
            overflow = true;
        // The scan goes on after an overflow so that a stray character further on still wins:
        // "999x" as uint8_t is a FormatError, not an OverflowError.
        if (!overflow) magnitude = magnitude * 10 + digit;
    }
    if (overflow) throw OverflowError("Value " + Quoted(text) + " is out of range for " + typeName);
    if (!negative) return static_cast<Int>(magnitude);
    // Zero has to leave here, since the unsigned magnitude - 1 below would wrap. For int8_t, 128
    // becomes -127 - 1 = -128; taking one off first also lets 2^63 fit into long long.
    if (magnitude == 0) return 0;
    // Two's complement negation within the type: magnitude <= |min|.
    return static_cast<Int>(-static_cast<long long>(magnitude - 1) - 1);
}

// Components of a vector text: the characters between the first `prefix` and the last one,
// split at every ",", at least `count` of them.
template <size_t N>
std::array<float, N> ReadComponents(std::string_view text, size_t prefix, const char* kind) {
    // Without this check the length size - prefix - 1 would wrap around for a short text.
    if (text.size() < prefix + 1)
        throw FormatError(std::string(kind) + " text is too short: " + Quoted(text));
    // The prefix is 1 for "(" and 5 for "RGBA(": "(1, 2.5)" leaves "1, 2.5", the last character
    // being dropped as the closing bracket.
    std::string_view inner = text.substr(prefix, text.size() - prefix - 1);
    std::array<float, N> values{};
    size_t index = 0;
    // Stops after N pieces, so further components are ignored. A piece that is not a number does
    // not throw: ParseFloat logs it and yields 0.
    while (index < N) {
        size_t comma = inner.find(',');
        values[index++] = SerializationUtils::ParseFloat(inner.substr(0, comma));
        if (comma == std::string_view::npos) break;
        inner.remove_prefix(comma + 1);
    }
    if (index < N)
        throw FormatError(std::string(kind) + " text has fewer than " + std::to_string(N) +
                          " components: " + Quoted(text));
    return values;
}

// The prefix brings its own opening bracket; only the closing one is added here. ReadComponents
// splits at the comma of the separator.
std::string Join(std::string_view prefix, std::initializer_list<float> values) {
    std::string text(prefix);
    bool first = true;
    for (float v : values) {
        if (!first) text += ", ";
        first = false;
        text += NumberText::FormatFixed(v, SerializationUtils::FractionDigits, Invariant());
    }
    return text + ")";
}

constexpr float kSqrEpsilon = 9.9999994e-11f;  // 1e-5 squared, in single precision

}  // namespace

// The pieces are views into the argument, so its text must outlive them. Leading, trailing and
// doubled separators add no piece: were the separator "|", "|a||b|" would give "a" and "b".
std::vector<std::string_view> SerializationUtils::SplitCollection(std::string_view value) {
    std::vector<std::string_view> pieces;
    while (!value.empty()) {
        size_t separator = value.find(CollectionElementsSeperator);
        std::string_view piece = value.substr(0, separator);
        if (!piece.empty()) pieces.push_back(piece);
        if (separator == std::string_view::npos) break;
        value.remove_prefix(separator + CollectionElementsSeperator.size());
    }
    return pieces;
}

// ---- number parses ---------------------------------------------------------------------

float SerializationUtils::ParseFloat(std::string_view text) {
    // Unlike in the integer reads, failure is answered with 0, which a caller cannot tell from a
    // stored 0.
    if (std::optional<float> value = NumberText::ParseFloat(text, Invariant())) return *value;
    engine::Log::Error("Can't parse float from value: " + Quoted(text));
    return 0;
}

double SerializationUtils::ParseDouble(std::string_view text) {
    if (std::optional<double> value = NumberText::ParseDouble(text, Invariant())) return *value;
    engine::Log::Error("Can't parse double from value: " + Quoted(text));
    return 0;
}

Decimal SerializationUtils::ParseDecimal(std::string_view text) {
    if (std::optional<Decimal> value = Decimal::Parse(text, Invariant())) return *value;
    engine::Log::Error("Can't parse decimal from value: " + Quoted(text));
    return Decimal();
}

// ---- writers ---------------------------------------------------------------------------

std::string SerializationUtils::Write(const Decimal& value) {
    return value.ToString(FractionDigits, Invariant());
}
std::string SerializationUtils::Write(double value) {
    return NumberText::FormatFixed(value, FractionDigits, Invariant());
}
std::string SerializationUtils::Write(float value) {
    return NumberText::FormatFixed(value, FractionDigits, Invariant());
}
std::string SerializationUtils::Write(engine::Vector2 v) {
    return Join("(", {v.x, v.y});
}
std::string SerializationUtils::Write(engine::Vector3 v) {
    return Join("(", {v.x, v.y, v.z});
}
std::string SerializationUtils::Write(engine::Vector4 v) {
    return Join("(", {v.x, v.y, v.z, v.w});
}
std::string SerializationUtils::Write(engine::Color c) {
    return Join("RGBA(", {c.r, c.g, c.b, c.a});
}
std::string SerializationUtils::Write(engine::Quaternion q) {
    return Join("(", {q.x, q.y, q.z, q.w});
}

// ---- readers ---------------------------------------------------------------------------

std::optional<std::string> SerializationUtils::ReadNullableString(std::string_view text) {
    // Keeps null apart from text; the string overload of Read below turns the same marker into an
    // empty string.
    if (text == NullValue) return std::nullopt;
    return std::string(text);
}

void SerializationUtils::Read(std::string_view text, std::string& out) {
    out = text == NullValue ? std::string() : std::string(text);
}

// Accepts either word in any letter case, with blanks and NUL characters around it dropped; on
// other text it throws and leaves `out` untouched.
void SerializationUtils::Read(std::string_view text, bool& out) {
    std::string_view word = text;
    auto trimmable = [](char c) { return c == '\0' || NumberText::IsBlank(c); };
    while (!word.empty() && trimmable(word.front())) word.remove_prefix(1);
    while (!word.empty() && trimmable(word.back())) word.remove_suffix(1);
    // Lowers only the letters of the stored word, so `expected` has to be lower case.
    auto equalsNoCase = [&](std::string_view expected) {
        if (word.size() != expected.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != expected[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) {
        out = true;
    } else if (equalsNoCase("false")) {
        out = false;
    } else {
        throw FormatError("String " + Quoted(text) + " was not recognized as a valid Boolean.");
    }
}

// No trimming here, since a blank is itself a valid value. A character of several bytes in UTF-8
// fails the length check.
void SerializationUtils::Read(std::string_view text, char& out) {
    if (text.size() != 1)
        throw FormatError("String must be exactly one character long: " + Quoted(text));
    out = text.front();
}

// The byte types are read as numbers, so "65" gives 65, whereas the char overload takes the
// character itself. Here and in the integer overloads that follow, `out` is assigned only after
// the parse succeeds.
void SerializationUtils::Read(std::string_view t, uint8_t& out) {
    out = ParseInteger<uint8_t>(t, "uint8_t");
}
void SerializationUtils::Read(std::string_view t, int8_t& out) {
    out = ParseInteger<int8_t>(t, "int8_t");
}
void SerializationUtils::Read(std::string_view t, int16_t& out) {
    out = ParseInteger<int16_t>(t, "int16_t");
}
void SerializationUtils::Read(std::string_view t, uint16_t& out) {
    out = ParseInteger<uint16_t>(t, "uint16_t");
}
void SerializationUtils::Read(std::string_view t, int32_t& out) {
    out = ParseInteger<int32_t>(t, "int32_t");
}
void SerializationUtils::Read(std::string_view t, uint32_t& out) {
    out = ParseInteger<uint32_t>(t, "uint32_t");
}
void SerializationUtils::Read(std::string_view t, int64_t& out) {
    out = ParseInteger<int64_t>(t, "int64_t");
}
void SerializationUtils::Read(std::string_view t, uint64_t& out) {
    out = ParseInteger<uint64_t>(t, "uint64_t");
}

engine::Vector2 SerializationUtils::FromStringToVector2(std::string_view text) {
    auto c = ReadComponents<2>(text, 1, "Vector2");
    return {c[0], c[1]};
}
engine::Vector3 SerializationUtils::FromStringToVector3(std::string_view text) {
    auto c = ReadComponents<3>(text, 1, "Vector3");
    return {c[0], c[1], c[2]};
}
engine::Vector4 SerializationUtils::FromStringToVector4(std::string_view text) {
    auto c = ReadComponents<4>(text, 1, "Vector4");
    return {c[0], c[1], c[2], c[3]};
}
engine::Quaternion SerializationUtils::FromStringToQuaternion(std::string_view text) {
    auto c = ReadComponents<4>(text, 1, "Quaternion");
    return engine::Quaternion(c[3], c[0], c[1], c[2]);  // glm order: w, x, y, z
}
engine::Color SerializationUtils::FromStringToColor(std::string_view text) {
    auto c = ReadComponents<4>(text, 5, "Color");
    return {c[0], c[1], c[2], c[3]};
}

// ---- type questions --------------------------------------------------------------------

bool SerializationUtils::IsTypeSupported(const std::type_info& type) {
    // Matches exact types, so a vector or optional of a supported type answers false. The entries
    // are compared by value, as the language does not promise a single type_info address per type.
    static const std::type_info* const supported[] = {&typeid(std::string),
                                                      &typeid(bool),
                                                      &typeid(char),
                                                      &typeid(uint8_t),
                                                      &typeid(int8_t),
                                                      &typeid(int16_t),
                                                      &typeid(uint16_t),
                                                      &typeid(int32_t),
                                                      &typeid(uint32_t),
                                                      &typeid(int64_t),
                                                      &typeid(uint64_t),
                                                      &typeid(Decimal),
                                                      &typeid(double),
                                                      &typeid(float),
                                                      &typeid(engine::Vector2),
                                                      &typeid(engine::Vector3),
                                                      &typeid(engine::Vector4),
                                                      &typeid(engine::Color),
                                                      &typeid(engine::Quaternion)};
    for (const std::type_info* t : supported)
        if (*t == type) return true;
    return false;
}

// Rounding `value` through its text drops the digits that a saved copy lost too, so these do not
// count as a change. An offset of 0.001 on one axis gives a squared length of 1e-6, above the
// 1e-10 limit, and does count.
bool SerializationUtils::Near(engine::Vector2 value, engine::Vector2 stored) {
    engine::Vector2 d = FromStringToVector2(Write(value)) - stored;
    return d.x * d.x + d.y * d.y < kSqrEpsilon;
}
bool SerializationUtils::Near(engine::Vector3 value, engine::Vector3 stored) {
    engine::Vector3 d = FromStringToVector3(Write(value)) - stored;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSqrEpsilon;
}
bool SerializationUtils::Near(engine::Vector4 value, engine::Vector4 stored) {
    engine::Vector4 d = FromStringToVector4(Write(value)) - stored;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < kSqrEpsilon;
}
bool SerializationUtils::Near(engine::Color value, engine::Color stored) {
    engine::Color d = FromStringToColor(Write(value)) - stored;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSqrEpsilon;
}
// Read back as a Vector4 to keep the stored x, y, z, w order. For unit quaternions the dot product
// is the cosine of half the angle between them, so the limit allows about 0.16 degrees. A
// quaternion and its negation describe the same rotation yet give about -1, hence false.
bool SerializationUtils::Near(engine::Quaternion value, engine::Quaternion stored) {
    engine::Vector4 v = FromStringToVector4(Write(value));
    float dot = v.x * stored.x + v.y * stored.y + v.z * stored.z + v.w * stored.w;
    return dot > 0.999999f;
}

}  // namespace TarnGames::Serialization
