#include "engine/ui/ComponentKinds.h"

#include <array>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using Kind = ComponentKinds::Kind;

// Open addressing with linear probing; kept at most three quarters full, so that a probe always
// ends on the class or on an empty slot.
constexpr size_t kSlots = 256;
constexpr size_t kMaxFilled = kSlots / 4 * 3;

struct Slot {
    const std::type_info* type = nullptr;
    Kind kind = Kind::Other;
};

std::array<Slot, kSlots> slots;
size_t filled = 0;

Kind Classify(const Component& component) {
    if (dynamic_cast<const RectTransform*>(&component)) return Kind::RectTransform;
    if (dynamic_cast<const Graphic*>(&component)) return Kind::Graphic;
    return Kind::Other;
}

size_t Home(const std::type_info* type) {
    // Fibonacci hashing of the address: type_info objects sit a few words apart.
    const auto bits = reinterpret_cast<uintptr_t>(type) >> 3;
    return static_cast<size_t>((static_cast<uint64_t>(bits) * 0x9E3779B97F4A7C15ull) >> 56) &
           (kSlots - 1);
}

}  // namespace

ComponentKinds::Kind ComponentKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (size_t i = Home(type);; i = (i + 1) & (kSlots - 1)) {
        Slot& slot = slots[i];
        if (slot.type == type) return slot.kind;
        if (slot.type) continue;
        const Kind kind = Classify(component);
        if (filled < kMaxFilled) {
            slot = {type, kind};
            ++filled;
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
