/*
 * Passes its own Awake and Start on to the ISerializableBehaviour components found on the same
 * object, looking them up afresh for each of the two hooks.
 */
#include "toolkit/SerializationEngineEventsCaller.h"

#include "toolkit/ISerializableBehaviour.h"

namespace TarnGames::Serialization {

void SerializationEngineEventsCaller::Awake() {
    for (ISerializableBehaviour* component : GetComponents<ISerializableBehaviour>())
        component->SerializationAwake();
}

void SerializationEngineEventsCaller::Start() {
    for (ISerializableBehaviour* component : GetComponents<ISerializableBehaviour>())
        component->SerializationStart();
}

}  // namespace TarnGames::Serialization
