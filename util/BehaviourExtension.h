#pragma once
#include "engine/core/SceneObject.h"

class BehaviourExtension {
  public:
    // The object's component of type T, added first when it has none.
    template <class T>
    static T& AddComponentIfNeeded(engine::SceneObject& sceneObject) {
        if (T* existing = sceneObject.GetComponent<T>()) return *existing;
        return sceneObject.AddComponent<T>();
    }

    BehaviourExtension() = delete;
};
