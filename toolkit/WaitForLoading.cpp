/*
 * Reports whether loading is still going on, for the given components or, when none are given, for
 * everything the serialization center tracks.
 */
#include "toolkit/WaitForLoading.h"

#include "toolkit/Errors.h"

namespace TarnGames::Serialization {

WaitForLoading::WaitForLoading(std::initializer_list<ISerializableBehaviour*> components)
    : _serializationCenter(SerializationCenter::Instance()) {
    // Null pointers are skipped, so a list of nothing but nulls waits on the center.
    for (ISerializableBehaviour* component : components)
        if (component)
            _waitForThem.push_back({dynamic_cast<engine::Component*>(component), component});
    if (_waitForThem.empty() && !_serializationCenter)
        throw MissingComponentError("Serialization Center Was Not Found");
}

bool WaitForLoading::keepWaiting() const {
    if (_waitForThem.empty()) {
        const SerializationCenter* center = _serializationCenter.get();
        return !center || !center->IsLoadedAll();
    }
    // A component that has been destroyed no longer holds up the wait.
    for (const Waited& waited : _waitForThem)
        if (waited.owner && !waited.component->IsLoaded()) return true;
    return false;
}

}  // namespace TarnGames::Serialization
