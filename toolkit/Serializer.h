#pragma once
// Joins a component's states into the one text stored under its key, and takes it apart again.
//
// Stored text: for each state in order, name "!" value ";" (an absent value is "Nil"), e.g.
//   _floatFiled!0.0000000;_intFiled!0;_stringFiled!Default Value;
// Names and values must not contain "!" or ";": they are the separators, and a value with a
// "!" in it comes back cut short at that "!".
#include <string>
#include <string_view>

#include "toolkit/StatesDictionary.h"

namespace TarnGames::Serialization {

class ISerializableBehaviour;

class Serializer {
  public:
    static constexpr char KeySeparator = '!';
    static constexpr char EndingSeparator = ';';

    // Validates the settings, writes the text under SerializationSettings().Key() and, when
    // `updateStorage`, flushes the preference store to disk at once.
    static void Save(ISerializableBehaviour& component, bool updateStorage = true);
    // Validates the settings and hands the parsed states to the component; a missing or empty
    // entry changes nothing. FormatError (and the value readers' errors) propagate.
    static void Load(ISerializableBehaviour& component);

    // The empty text for no states; otherwise ends with ";".
    static std::string GetSerializableStringFromStatesDictionary(
        const StatesDictionary& statesDictinary);
    // Empty pieces between ";" are dropped. A piece without "!" or a name seen twice raises
    // FormatError.
    static StatesDictionary GetStateDictinaryFromSerializableString(
        std::string_view serializableString);

    Serializer() = delete;
};

}  // namespace TarnGames::Serialization
