/*
 * Joins a component's states into one text for the preference store and parses that text back.
 * Save and Load both validate the settings before asking for the key, then use the two text
 * functions, which touch no store themselves.
 */
#include "toolkit/Serializer.h"

#include "toolkit/Errors.h"
#include "toolkit/SerializationUtils.h"

namespace TarnGames::Serialization {

std::string Serializer::GetSerializableStringFromStatesDictionary(
    const StatesDictionary& statesDictinary) {
    std::string text;
    for (const auto& [name, value] : statesDictinary) {
        text += name;
        text += KeySeparator;
        // "Nil" is not turned back into an absent value by the parse here; it is handed on as
        // plain text.
        text += value ? std::string_view(*value) : SerializationUtils::NullValue;
        text += EndingSeparator;
    }
    return text;
}

StatesDictionary Serializer::GetStateDictinaryFromSerializableString(
    std::string_view serializableString) {
    StatesDictionary states;
    std::string_view rest = serializableString;
    while (!rest.empty()) {
        size_t end = rest.find(EndingSeparator);
        std::string_view piece = rest.substr(0, end);
        // The last piece may lack its ";". Without the npos test, end + 1 would wrap to 0 and the
        // loop would take the same piece forever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (piece.empty()) continue;

        size_t separator = piece.find(KeySeparator);
        if (separator == std::string_view::npos)
            throw FormatError("Stored state '" + std::string(piece) + "' has no '" + KeySeparator +
                              "' between its name and its value");
        std::string_view name = piece.substr(0, separator);
        std::string_view value = piece.substr(separator + 1);
        // With no second "!", find gives npos and substr keeps the whole value; "a!b!c" gives name
        // "a" and value "b".
        value = value.substr(0, value.find(KeySeparator));
        states.Add(std::string(name), std::string(value));
    }
    return states;
}

}  // namespace TarnGames::Serialization

#include "engine/core/PreferenceStore.h"
#include "toolkit/ISerializableBehaviour.h"

namespace TarnGames::Serialization {

void Serializer::Save(ISerializableBehaviour& component, bool updateStorage) {
    component.ValidateSerializationSettings();
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    store.SetString(component.GetSerializationSettings().Key(),
                    GetSerializableStringFromStatesDictionary(component.GetSerializableStates()));
    if (updateStorage) store.Save();
}

void Serializer::Load(ISerializableBehaviour& component) {
    component.ValidateSerializationSettings();
    const std::string text =
        engine::PreferenceStore::Current().GetString(component.GetSerializationSettings().Key());
    // Saving a component with no states also stores an empty text, so it loads like a missing
    // entry.
    if (text.empty()) return;
    // The whole text is parsed before the component is touched, so a FormatError leaves its states
    // as they were.
    component.SetSerializableStates(GetStateDictinaryFromSerializableString(text));
}

}  // namespace TarnGames::Serialization
