#pragma once
// The contract of a component whose chosen fields persist in the preference store: all of its
// persisted fields in one text entry under its own key (see Serializer.h).
//
// The expected implementation (DemoComponent is the reference): Load and Save go through
// Serializer and set their flag; their events are raised at once after the component's first
// frame, and before it are left to SerializationStart, so that listeners that subscribe on
// creation still hear them. The flags are never cleared.
#include "engine/core/Event.h"
#include "toolkit/SerializationSettings.h"
#include "toolkit/StatesDictionary.h"

namespace TarnGames::Serialization {

class ISerializableBehaviour {
  public:
    virtual ~ISerializableBehaviour() = default;

    virtual engine::Event<>& LoadEvent() = 0;
    virtual engine::Event<>& SaveEvent() = 0;
    virtual const SerializationSettings& GetSerializationSettings() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsSaved() const = 0;
    virtual void Load() = 0;
    virtual void Save(bool updateStorage) = 0;
    // State name to value text, in the order of the stored text.
    virtual StatesDictionary GetSerializableStates() = 0;
    virtual void SetSerializableStates(const StatesDictionary& states) = 0;
    // Called before every save and load.
    virtual void ValidateSerializationSettings() = 0;
    // Creation and first-frame hooks, called by SerializationEngineEventsCaller.
    virtual void SerializationAwake() = 0;
    virtual void SerializationStart() = 0;
};

}  // namespace TarnGames::Serialization
