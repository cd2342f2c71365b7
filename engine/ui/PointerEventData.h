#pragma once
// The pointer as the event system tracks it from frame to frame; handlers receive it with
// every notification. The references read none once their object is destroyed.
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    Vector2 position{0};                     // screen pixels, origin bottom-left
    Vector2 delta{0};                        // movement since the previous frame
    Vector2 pressPosition{0};                // where the current press began
    Ref<SceneObject> pointerCurrentRaycast;  // topmost raycast target under the pointer
    Ref<SceneObject> pointerEnter;           // hovered: the object that last received enter
    Ref<SceneObject> pointerPress;           // received the press; none between presses
    Ref<SceneObject> pointerDrag;            // receives the drags of the current press
    bool dragging = false;                   // the drag began (moved past the threshold)
    bool eligibleForClick = false;
    int button = 0;  // the primary button, or the first touch
};

}  // namespace engine
