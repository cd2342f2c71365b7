// Every value text reader on arbitrary text. The only errors allowed out are the ones the
// readers document (FormatError, OverflowError). Whatever reads must write a text that reads
// back to the same value (integers, booleans, characters, strings) or, for the "F7" numbers and
// vectors, to the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "toolkit/Errors.h"
#include "toolkit/SerializationUtils.h"

using TarnGames::FormatError;
using TarnGames::OverflowError;
using TarnGames::Serialization::SerializationUtils;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

template <class T>
void ReadsBackExactly(std::string_view text) {
    try {
        T value = SerializationUtils::FromStringToObject<T>(text);
        Check(SerializationUtils::FromStringToObject<T>(
                  SerializationUtils::FromObjectToString(value)) == value);
    } catch (const FormatError&) {
    } catch (const OverflowError&) {
    }
}

// Numbers and vectors lose places to "F7" once; from then on their text must stay the same.
template <class T>
void WritesStably(std::string_view text) {
    try {
        const std::string once =
            SerializationUtils::FromObjectToString(SerializationUtils::FromStringToObject<T>(text));
        const std::string twice =
            SerializationUtils::FromObjectToString(SerializationUtils::FromStringToObject<T>(once));
        Check(once == twice);

        const std::string list = SerializationUtils::FromCollectionToString(
            SerializationUtils::FromStringToList<T>(text));
        Check(SerializationUtils::FromCollectionToString(
                  SerializationUtils::FromStringToList<T>(list)) == list);
    } catch (const FormatError&) {
    } catch (const OverflowError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // Messages are still built and handed on; only the printing is skipped.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    ReadsBackExactly<bool>(text);
    ReadsBackExactly<char>(text);
    ReadsBackExactly<uint8_t>(text);
    ReadsBackExactly<int8_t>(text);
    ReadsBackExactly<int16_t>(text);
    ReadsBackExactly<uint16_t>(text);
    ReadsBackExactly<int32_t>(text);
    ReadsBackExactly<uint32_t>(text);
    ReadsBackExactly<int64_t>(text);
    ReadsBackExactly<uint64_t>(text);
    ReadsBackExactly<std::optional<std::string>>(text);
    WritesStably<std::optional<std::string>>(text);
    (void)SerializationUtils::FromStringToObject<std::string>(text);
    WritesStably<TarnGames::Decimal>(text);
    WritesStably<float>(text);
    WritesStably<double>(text);
    WritesStably<engine::Vector2>(text);
    WritesStably<engine::Vector3>(text);
    WritesStably<engine::Vector4>(text);
    WritesStably<engine::Color>(text);
    WritesStably<engine::Quaternion>(text);
    return 0;
}
