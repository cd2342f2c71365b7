#pragma once
// What the layout looks for among an element's components: its RectTransform and its Graphic.
//
// A component's kind depends on its class alone, so each class is classified once (by
// dynamic_cast) and then read from a small table keyed by the class's type_info. The canvas
// walks every element's components each frame, and a failed dynamic_cast (most components are
// neither) costs more than the rest of an element's layout. Keying by class rather than by
// component needs no word from the scene when components come and go: whatever an object holds
// now is classified now. Two type_info objects for one class (one per shared library) only cost
// a second entry. The table is fixed in size and never allocates; should a program ever have
// more component classes than it holds, the rest are classified by dynamic_cast each time.
// Single-threaded, like the scene.
#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ComponentKinds {
  public:
    enum class Kind : uint8_t { Other, RectTransform, Graphic };

    // Inline for the usual case, the class found in its home slot.
    static Kind Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        const Slot& slot = slots_[Home(type)];
        return slot.type == type ? slot.kind : Learn(component, type);
    }

    // The object's first RectTransform and first Graphic, in component order, as GetComponent
    // finds them; none when absent.
    struct Parts {
        RectTransform* rect = nullptr;
        const Graphic* graphic = nullptr;
    };
    static Parts PartsOf(const SceneObject& object) {
        Parts parts;
        for (const auto& c : object.components()) {
            const Kind kind = Of(*c);
            if (kind == Kind::RectTransform && !parts.rect)
                parts.rect = static_cast<RectTransform*>(c.get());
            else if (kind == Kind::Graphic && !parts.graphic)
                parts.graphic = static_cast<const Graphic*>(c.get());
            else
                continue;
            if (parts.rect && parts.graphic) break;
        }
        return parts;
    }
    static RectTransform* RectOf(const SceneObject& object);

  private:
    // Open addressing with linear probing, kept at most three quarters full so that a probe
    // always ends on the class or on an empty slot.
    static constexpr size_t kSlots = 256;
    static constexpr size_t kMaxFilled = kSlots / 4 * 3;
    struct Slot {  // static storage: starts empty (none, Other)
        const std::type_info* type;
        Kind kind;
    };

    static size_t Home(const std::type_info* type) {
        // Fibonacci hashing of the address: type_info objects sit a few words apart.
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type) >> 3);
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 56) & (kSlots - 1);
    }
    static Kind Learn(const Component& component, const std::type_info* type);

    inline static std::array<Slot, kSlots> slots_;
    inline static size_t filled_ = 0;
};

}  // namespace engine
