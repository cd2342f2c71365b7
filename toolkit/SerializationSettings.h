#pragma once
// Where and when one serializable component is persisted.
#include <string>

#include "toolkit/SerializationUtils.h"

namespace TarnGames::Serialization {

class SerializationSettings {
  public:
    // Designer values. Components that keep the default key share one entry and overwrite
    // each other: ValidateSerializationSettings is where a component checks its key.
    std::string _key = std::string(SerializationUtils::UndefinedPreferenceKey);
    bool _loadOnAwake = true;

    const std::string& Key() const { return _key; }
    bool LoadOnAwake() const { return _loadOnAwake; }
};

}  // namespace TarnGames::Serialization
