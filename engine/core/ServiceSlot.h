#pragma once
// Services that a lower layer calls through an interface of its own, implemented by a
// component of a higher layer: the board asks "the fight zone's display" without knowing the
// HUD that draws it. Implementing the interface is the registration.
//
// Lookup as for the scene singletons: the component found last, while it lives; otherwise the
// first active component of the current scene that implements `I`; none when there is none
// (the lower layer then skips that call). The call itself is a plain virtual call, in the same
// place in the frame as the direct call it stands for.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

template <class I>
class ServiceSlot {
  public:
    // May be none.
    static I* Get() {
        if (Component* cached = found_.get())
            if (I* service = dynamic_cast<I*>(cached)) return service;
        Scene* scene = Scene::CurrentOrNull();
        I* service = scene ? scene->FindObjectOfType<I>() : nullptr;
        found_ = service ? dynamic_cast<Component*>(service) : nullptr;
        return service;
    }
    // As Get(), for a caller that cannot do its work without it: none is logged as an error
    // naming the caller and the service.
    static I* Require(const char* caller, const char* service) {
        I* found = Get();
        if (!found) Log::Error(std::string(caller) + ": no " + service + " in the scene; skipped");
        return found;
    }

  private:
    inline static Ref<Component> found_;
};

// A held reference to a service seen through its interface: none once its component is gone.
template <class I>
class ServiceRef {
  public:
    ServiceRef() = default;
    ServiceRef(I* service) { *this = service; }
    ServiceRef& operator=(I* service) {
        component_ = service ? dynamic_cast<Component*>(service) : nullptr;
        service_ = service;
        return *this;
    }
    I* get() const { return component_ ? service_ : nullptr; }
    I* operator->() const {
        I* service = get();
        if (!service) detail::RefReadsNone();
        return service;
    }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Ref<Component> component_;
    I* service_ = nullptr;
};

}  // namespace engine
