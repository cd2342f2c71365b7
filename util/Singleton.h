#pragma once
// The base of every scene-wide service: `class TimerUpdater : public Singleton<TimerUpdater>`,
// reached through `TimerUpdater::Instance()`.
//
// Lookup: a live registered instance is returned at once. Otherwise the scene is searched for
// active objects of class T and the first is registered (or none); when the search finds more
// than one, it logs "There is more than one manager of this type in this scene : <T>". A
// lookup may run before the service's own creation step and registers what it finds.
// Registration on creation (Awake): only when no live instance is registered; a second object
// neither replaces a live one nor is destroyed, it simply never becomes the instance. The
// registration is a Ref, so a destroyed instance reads as none and the next lookup searches
// afresh.
//
// A service that extends Awake calls Singleton<T>::Awake() first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "util/TypeName.h"

namespace TarnGames {

template <class T>
class Singleton : public engine::Component {
  public:
    // May be none: when the scene has no active T.
    static T* Instance() {
        if (T* registered = instance_.get()) return registered;
        engine::Scene* scene = engine::Scene::CurrentOrNull();
        if (!scene) return nullptr;
        std::vector<T*> found = scene->FindObjectsOfType<T>();
        instance_ = found.empty() ? nullptr : found.front();
        if (found.size() > 1)
            engine::Log::Warning("There is more than one manager of this type in this scene : " +
                                 ShortTypeName<T>());
        return instance_.get();
    }

    // As Instance(), for a caller that cannot do its work without the service: none is logged
    // as an error naming the caller and the service, and the caller skips its work. A scene
    // missing a service thus refuses loudly instead of reaching through nothing.
    static T* Require(const char* caller) {
        T* found = Instance();
        if (!found)
            engine::Log::Error(std::string(caller) + ": no " + ShortTypeName<T>() +
                               " in the scene; skipped");
        return found;
    }

    // Shows or hides the registered instance's scene object.
    static void ShowInstance(bool shown) {
        if (T* instance = Instance()) instance->gameObject().SetActive(shown);
    }

  protected:
    void Awake() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override { OnDestroySpecific(); }
    virtual void OnDestroySpecific() {}

    // The registration as it stands, without a search; none when it is not live.
    static T* Registered() { return instance_.get(); }

  private:
    inline static engine::Ref<T> instance_;
};

}  // namespace TarnGames
