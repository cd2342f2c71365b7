#pragma once
// The value layer of persistence: single values and collections to text and back.
//
// Supported types, exactly nineteen: std::string, bool, char, the eight fixed-width integers
// (uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t), Decimal, double,
// float, and the engine's Vector2, Vector3, Vector4, Color and Quaternion. Type identity is the
// C++ type itself: `long long` and `int64_t` are different types, and only the latter is
// supported. Anything else raises NotSupportedError "Type '<full name>' is not supported.".
//
// Text forms (invariant culture: "." point, "-" sign, no grouping):
//   absent value   Nil                 (nullptr, an empty std::optional, a null const char*)
//   string         the text itself     "Nil" reads back as the absent string
//   bool           True / False        read in any letter case, blanks around allowed
//   char           the character       exactly one
//   integers       -42                 blanks around and a leading sign allowed; range checked
//   float, double, Decimal             "F7": exactly seven digits after the point, 1.5000000
//   Vector2/3/4, Quaternion            (1.0000000, -2.5000000)  in x, y, z, w order
//   Color                              RGBA(1.0000000, 0.5000000, 0.0000000, 1.0000000)
//   collections    element texts joined with "#"; empty pieces are dropped on reading
//
// Errors: boolean, character and integer texts that do not parse raise FormatError (or
// OverflowError outside the type's range); vector and colour texts with too few components
// raise FormatError; floating and decimal texts that do not parse are logged
// ("Can't parse float from value: 'abc'") and read as 0, and reading goes on.
//
// A plain std::string has no absent state: "Nil" read as std::string gives the empty string.
// Ask for std::optional<std::string> to tell an absent string from an empty one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Types.h"
#include "toolkit/Decimal.h"
#include "toolkit/Errors.h"
#include "util/TypeName.h"

namespace TarnGames::Serialization {

template <class T>
struct IsSupportedValue
    : std::bool_constant<
          std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, char> ||
          std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t> ||
          std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> ||
          std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
          std::is_same_v<T, uint64_t> || std::is_same_v<T, Decimal> || std::is_same_v<T, double> ||
          std::is_same_v<T, float> || std::is_same_v<T, engine::Vector2> ||
          std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector4> ||
          std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Quaternion>> {};

class SerializationUtils {
  public:
    static constexpr std::string_view StringFormat = "F7";
    static constexpr int FractionDigits = 7;  // the places of StringFormat
    static constexpr std::string_view CollectionElementsSeperator = "#";
    static constexpr std::string_view NullValue = "Nil";
    static constexpr std::string_view UndefinedPreferenceKey = "Undefined";

    // ---- single values -------------------------------------------------------------------

    static std::string FromObjectToString(std::nullptr_t) { return std::string(NullValue); }
    static std::string FromObjectToString(const char* value) {
        return value ? std::string(value) : std::string(NullValue);
    }
    template <class T>
    static std::string FromObjectToString(const std::optional<T>& value) {
        return value ? FromObjectToString(*value) : std::string(NullValue);
    }
    template <class T>
    static std::string FromObjectToString(const T& value) {
        if constexpr (std::is_same_v<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (IsSupportedValue<T>::value) {
            return Write(value);
        } else {
            throw NotSupportedError(NotSupportedMessage(typeid(T)));
        }
    }

    template <class T>
    static T FromStringToObject(std::string_view value) {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return ReadNullableString(value);
        } else if constexpr (IsSupportedValue<T>::value) {
            T result{};
            Read(value, result);
            return result;
        } else {
            throw NotSupportedError(NotSupportedMessage(typeid(T)));
        }
    }

    // ---- collections ---------------------------------------------------------------------

    template <class Range>
    static std::string FromCollectionToString(const Range& collection) {
        std::string text;
        bool first = true;
        for (const auto& element : collection) {
            if (!first) text += CollectionElementsSeperator;
            first = false;
            text += FromObjectToString(element);
        }
        return text;
    }
    // The absent collection (a null pointer) is refused with ArgumentNullError.
    template <class Range>
    static std::string FromCollectionToString(const Range* collection) {
        if (!collection) throw ArgumentNullError("Can't write an absent collection");
        return FromCollectionToString(*collection);
    }

    template <class T>
    static std::vector<T> FromStringToArray(std::string_view value) {
        return FromStringToList<T>(value);
    }
    template <class T>
    static std::vector<T> FromStringToList(std::string_view value) {
        std::vector<std::string_view> pieces = SplitCollection(value);
        std::vector<T> list;
        list.reserve(pieces.size());
        for (std::string_view piece : pieces) list.push_back(FromStringToObject<T>(piece));
        return list;
    }
    // The "#" pieces of a collection text, empty ones dropped.
    static std::vector<std::string_view> SplitCollection(std::string_view value);

    // ---- engine types --------------------------------------------------------------------

    static std::string FromVector2ToString(engine::Vector2 v) { return Write(v); }
    static std::string FromVector3ToString(engine::Vector3 v) { return Write(v); }
    static std::string FromVector4ToString(engine::Vector4 v) { return Write(v); }
    static std::string FromQuaternionToString(engine::Quaternion q) { return Write(q); }
    static std::string FromColorToString(engine::Color c) { return Write(c); }
    static engine::Vector2 FromStringToVector2(std::string_view text);
    static engine::Vector3 FromStringToVector3(std::string_view text);
    static engine::Vector4 FromStringToVector4(std::string_view text);
    static engine::Quaternion FromStringToQuaternion(std::string_view text);
    static engine::Color FromStringToColor(std::string_view text);

    // ---- type questions ------------------------------------------------------------------

    template <class T>
    static constexpr bool IsTypeSupported() {
        return IsSupportedValue<T>::value;
    }
    static bool IsTypeSupported(const std::type_info& type);

    // Whether a current value equals one read from storage. Vectors and colours go through
    // their text first and compare within 1e-5 (squared distance below 9.9999994e-11);
    // quaternions compare by a dot product above 0.999999; the rest by plain equality.
    template <class T>
    static bool CompareValueWithSerializedValue(const T& value, const T& serializedValue) {
        if constexpr (std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                      std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::Color> ||
                      std::is_same_v<T, engine::Quaternion>) {
            return Near(value, serializedValue);
        } else if constexpr (IsSupportedValue<T>::value ||
                             std::is_same_v<T, std::optional<std::string>>) {
            return value == serializedValue;
        } else {
            throw NotSupportedError(NotSupportedMessage(typeid(T)));
        }
    }

    static std::string NotSupportedMessage(const std::type_info& type) {
        return "Type '" + FullTypeName(type) + "' is not supported.";
    }

    // ---- number parses (never throw; log and give 0 on failure) ---------------------------

    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
    static Decimal ParseDecimal(std::string_view text);

    SerializationUtils() = delete;

  private:
    static std::string Write(const std::string& value) { return value; }
    static std::string Write(bool value) { return value ? "True" : "False"; }
    static std::string Write(char value) { return std::string(1, value); }
    static std::string Write(uint8_t value) { return std::to_string(value); }
    static std::string Write(int8_t value) { return std::to_string(value); }
    static std::string Write(int16_t value) { return std::to_string(value); }
    static std::string Write(uint16_t value) { return std::to_string(value); }
    static std::string Write(int32_t value) { return std::to_string(value); }
    static std::string Write(uint32_t value) { return std::to_string(value); }
    static std::string Write(int64_t value) { return std::to_string(value); }
    static std::string Write(uint64_t value) { return std::to_string(value); }
    static std::string Write(const Decimal& value);
    static std::string Write(double value);
    static std::string Write(float value);
    static std::string Write(engine::Vector2 value);
    static std::string Write(engine::Vector3 value);
    static std::string Write(engine::Vector4 value);
    static std::string Write(engine::Color value);
    static std::string Write(engine::Quaternion value);

    static std::optional<std::string> ReadNullableString(std::string_view text);
    static void Read(std::string_view text, std::string& out);
    static void Read(std::string_view text, bool& out);
    static void Read(std::string_view text, char& out);
    static void Read(std::string_view text, uint8_t& out);
    static void Read(std::string_view text, int8_t& out);
    static void Read(std::string_view text, int16_t& out);
    static void Read(std::string_view text, uint16_t& out);
    static void Read(std::string_view text, int32_t& out);
    static void Read(std::string_view text, uint32_t& out);
    static void Read(std::string_view text, int64_t& out);
    static void Read(std::string_view text, uint64_t& out);
    static void Read(std::string_view text, Decimal& out) { out = ParseDecimal(text); }
    static void Read(std::string_view text, double& out) { out = ParseDouble(text); }
    static void Read(std::string_view text, float& out) { out = ParseFloat(text); }
    static void Read(std::string_view text, engine::Vector2& out) {
        out = FromStringToVector2(text);
    }
    static void Read(std::string_view text, engine::Vector3& out) {
        out = FromStringToVector3(text);
    }
    static void Read(std::string_view text, engine::Vector4& out) {
        out = FromStringToVector4(text);
    }
    static void Read(std::string_view text, engine::Color& out) { out = FromStringToColor(text); }
    static void Read(std::string_view text, engine::Quaternion& out) {
        out = FromStringToQuaternion(text);
    }

    static bool Near(engine::Vector2 value, engine::Vector2 stored);
    static bool Near(engine::Vector3 value, engine::Vector3 stored);
    static bool Near(engine::Vector4 value, engine::Vector4 stored);
    static bool Near(engine::Color value, engine::Color stored);
    static bool Near(engine::Quaternion value, engine::Quaternion stored);
};

}  // namespace TarnGames::Serialization
