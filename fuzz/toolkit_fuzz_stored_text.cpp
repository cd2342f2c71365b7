// The stored-text parser on arbitrary text: it either raises FormatError or yields states
// that, written again, parse to the very same states.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/Errors.h"
#include "toolkit/Serializer.h"

using TarnGames::Serialization::Serializer;
using TarnGames::Serialization::StatesDictionary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StatesDictionary states;
    try {
        states = Serializer::GetStateDictinaryFromSerializableString(text);
    } catch (const TarnGames::FormatError&) {
        return 0;
    }
    const std::string written = Serializer::GetSerializableStringFromStatesDictionary(states);
    if (Serializer::GetStateDictinaryFromSerializableString(written) != states) std::abort();
    return 0;
}
