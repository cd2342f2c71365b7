/*
 * Keeps states in a vector in insertion order and searches them linearly by name.
 */
#include "toolkit/StatesDictionary.h"

#include "toolkit/Errors.h"

namespace TarnGames::Serialization {

void StatesDictionary::Add(std::string name, std::optional<std::string> text) {
    if (ContainsKey(name))
        throw FormatError("A state with the same name has already been added: '" + name + "'");
    entries_.emplace_back(std::move(name), std::move(text));
}

// The returned pointer lasts until the next Add, which may move the entries as the vector grows.
const std::optional<std::string>* StatesDictionary::Find(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

}  // namespace TarnGames::Serialization
