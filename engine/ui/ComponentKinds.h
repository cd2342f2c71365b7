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
#include <cstdint>

namespace engine {

class Component;
class Graphic;
class RectTransform;
class SceneObject;

class ComponentKinds {
  public:
    enum class Kind : uint8_t { Other, RectTransform, Graphic };

    static Kind Of(const Component& component);

    // The object's first RectTransform and first Graphic, in component order, as GetComponent
    // finds them; none when absent.
    struct Parts {
        RectTransform* rect = nullptr;
        const Graphic* graphic = nullptr;
    };
    static Parts PartsOf(const SceneObject& object);
    static RectTransform* RectOf(const SceneObject& object);
};

}  // namespace engine
