#include "engine/core/Component.h"

#include <cstdint>
#include <cstring>

#include "engine/core/Scene.h"

namespace engine {

namespace {
struct Plain final : Component {};  // overrides nothing: its vtable holds the base moments

// Under the Itanium C++ ABI (GCC and Clang on x86) a pointer to a virtual member function
// stores 1 + the byte offset of its vtable slot. Comparing that slot in two objects' vtables
// tells whether the class overrides the function. Anywhere else, assume it does.
template <class Method>
bool SameSlot(const Component& a, const Component& b, Method method) {
#if defined(__x86_64__) || defined(__i386__)
    struct Representation {
        uintptr_t ptr;
        ptrdiff_t adjust;
    };
    static_assert(sizeof(Method) == sizeof(Representation));
    Representation r;
    std::memcpy(&r, &method, sizeof r);
    if ((r.ptr & 1) == 0) return false;
    const size_t slot = (r.ptr - 1) / sizeof(void*);
    void* const* va;
    void* const* vb;
    std::memcpy(&va, static_cast<const void*>(&a), sizeof va);  // the vtable pointer itself
    std::memcpy(&vb, static_cast<const void*>(&b), sizeof vb);
    return va[slot] == vb[slot];
#else
    (void)a, (void)b, (void)method;
    return false;
#endif
}
}  // namespace

uint8_t Component::UsedMoments(const Component& c) {
    static const Plain plain;
    uint8_t used = 0;
    if (!SameSlot(c, plain, &Component::Update)) used |= kUpdate;
    if (!SameSlot(c, plain, &Component::LateUpdate)) used |= kLateUpdate;
    if (!SameSlot(c, plain, &Component::FixedUpdate)) used |= kFixedUpdate;
    return used;
}

Transform& Component::transform() const {
    return object_->transform();
}
Scene& Component::scene() const {
    return object_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy() && object_->live() && !tornDown_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->scene().StructureChanged();
    if (!awake_ || !object_->live() || !object_->activeInHierarchy() || tornDown_) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        scene().QueueStart(*this);
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (tornDown_) return 0;
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}
void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

}  // namespace engine
