#pragma once
// Base of every scene-wide service: `T::Instance()` finds the one live object of class T.
//
// Rules (the whole game relies on them):
//  - A live registered instance is returned as it is; a destroyed one reads as none (Ref), so
//    a service that belongs to a level template is found afresh after the next level loads.
//  - Without a live registration, the lookup searches the scene for active objects of class T,
//    registers the first one found (or none) and warns when it found more than one.
//  - The creation step (Awake) registers the object only when no live instance is registered:
//    a second object of the class never replaces a live one and is not destroyed either.
//  - A lookup that ran before an object's creation step may already have registered it; the
//    creation step then leaves the registration as it is.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace singleton_detail {
// The unqualified class name of `type` ("EventManager"), as shown in the duplicate warning.
std::string ClassName(const std::type_info& type);
// Logs "There is more than one manager of this type in this scene : " + class name.
void WarnDuplicate(std::string_view className);
}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Component {
  public:
    // The registered instance of T, looked up on demand; nullptr when the scene has none.
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        engine::Scene* scene = engine::Scene::CurrentOrNull();
        if (!scene) return nullptr;
        const std::vector<T*> found = scene->FindObjectsOfType<T>();
        _instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1)
            singleton_detail::WarnDuplicate(singleton_detail::ClassName(typeid(T)));
        return _instance.get();
    }

    // Shows or hides the scene object of the registered instance (nothing when there is none).
    static void ShowInstance(bool shown) {
        if (T* instance = Instance()) instance->gameObject().SetActive(shown);
    }

  protected:
    // The creation step; a service that extends it calls this first.
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }
    void OnDestroy() override { OnDestroySpecific(); }
    // Called when the service's scene object is destroyed; nothing by default.
    virtual void OnDestroySpecific() {}

  private:
    // Per T: the registered instance, or none. Reads as none once its object is destroyed.
    inline static engine::Ref<T> _instance;
};
