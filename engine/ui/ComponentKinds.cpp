#include "engine/ui/ComponentKinds.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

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
    for (size_t i = Home(type);; i = (i + 1) & (kSlots - 1)) {
        Slot& slot = slots_[i];
        if (slot.type == type) return slot.kind;
        if (slot.type) continue;
        const Kind kind = Classify(component);
        if (filled_ < kMaxFilled) {
            slot = {type, kind};
            ++filled_;
        }
        return kind;
    }
}

ComponentKinds::Parts ComponentKinds::PartsOf(const SceneObject& object) {
    Parts parts;
    for (const auto& c : object.components()) {
        switch (Of(*c)) {
            case Kind::RectTransform:
                if (!parts.rect) parts.rect = static_cast<RectTransform*>(c.get());
                break;
            case Kind::Graphic:
                if (!parts.graphic) parts.graphic = static_cast<const Graphic*>(c.get());
                break;
            case Kind::Other:
                break;
        }
        if (parts.rect && parts.graphic) break;
    }
    return parts;
}

RectTransform* ComponentKinds::RectOf(const SceneObject& object) {
    for (const auto& c : object.components())
        if (Of(*c) == Kind::RectTransform) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

}  // namespace engine
