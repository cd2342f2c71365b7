/*
 * Runs Load or Save over the scene's serializable components and announces the end of each pass
 * through an event. Before Start has run, LoadAll and SaveAll do their work but only note it in
 * flags. Start then raises what is due, load before save, once each however many passes came
 * earlier.
 */
#include "toolkit/SerializationCenter.h"

#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"

namespace TarnGames::Serialization {

void SerializationCenter::Awake() {
    SerializationCenter* registered = Registered();
    // A duplicate returns before Singleton::Awake, so it does not go through registration.
    if (registered && registered != this) {
        scene().Destroy(gameObject());
        return;
    }
    Singleton::Awake();
    transform().SetParent(nullptr);
}

void SerializationCenter::Start() {
    if (_isLoadedAll) LoadAllEvent.Raise();
    if (_isSavedAll) SaveAllEvent.Raise();
    _isStartCalled = true;
}

std::vector<ISerializableBehaviour*> SerializationCenter::GetAllSerializableBehaviours() const {
    return scene().FindObjectsOfType<ISerializableBehaviour>(true);
}

void SerializationCenter::LoadAll() {
    for (ISerializableBehaviour* component : GetAllSerializableBehaviours()) component->Load();
    _isLoadedAll = true;
    if (_isStartCalled) LoadAllEvent.Raise();
}

void SerializationCenter::SaveAll(bool updateStorage) {
    for (ISerializableBehaviour* component : GetAllSerializableBehaviours()) component->Save(false);
    if (updateStorage) engine::PreferenceStore::Current().Save();
    _isSavedAll = true;
    if (_isStartCalled) SaveAllEvent.Raise();
}

}  // namespace TarnGames::Serialization
