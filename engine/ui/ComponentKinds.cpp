/*
 * Fills the class table on demand: a lookup that misses its home slot goes to Learn, which probes
 * onward and classifies the class at the first empty slot.
 */
#include "engine/ui/ComponentKinds.h"

namespace engine {

namespace {
ComponentKinds::Kind Classify(const Component& component) {
    using Kind = ComponentKinds::Kind;
    if (dynamic_cast<const RectTransform*>(&component)) return Kind::RectTransform;
    if (dynamic_cast<const Graphic*>(&component)) return Kind::Graphic;
    return Kind::Other;
}
}  // namespace

ComponentKinds::Kind ComponentKinds::Learn(const Component& component, const std::type_info* type) {
    // The mask wraps slot 255 to 0; at least 64 slots stay empty, so the loop ends.
    for (size_t i = Home(type);; i = (i + 1) & (kSlots - 1)) {
        Slot& slot = slots_[i];
        if (slot.type == type) return slot.kind;
        if (slot.type) continue;
        const Kind kind = Classify(component);
        // With 192 slots taken, the kind is still returned but no longer stored.
        if (filled_ < kMaxFilled) {
            slot = {type, kind};
            ++filled_;
        }
        return kind;
    }
}

RectTransform* ComponentKinds::RectOf(const SceneObject& object) {
    for (const auto& c : object.components())
        if (Of(*c) == Kind::RectTransform) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

}  // namespace engine
