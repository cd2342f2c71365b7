/*
 * Finds shown interface elements by name and gives the screen point at their middle.
 */
#include "content/automation/UiTargets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;

std::optional<Vector2> ElementCentre(const SceneObject* element) {
    if (!element || !element->activeInHierarchy()) return std::nullopt;
    // An element shown since the last frame's layout has not been placed yet.
    engine::Canvas::ForceUpdateCanvases();
    // An element without a RectTransform has no screen rectangle, hence no centre.
    const auto* rect = element->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::Rect r = rect->screenRect();
    // With x = 100 and width = 40 the centre is at 120.
    return Vector2(r.x + r.width / 2, r.y + r.height / 2);
}

const SceneObject* FindShownElement(const SceneObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    // A parent wins over its descendants; a namesake without a RectTransform is passed over, but
    // its children are still searched.
    if (root.name() == name && root.GetComponent<engine::RectTransform>()) return &root;
    for (const auto& child : root.children())
        if (const SceneObject* found = FindShownElement(*child, name)) return found;
    return nullptr;
}

}  // namespace content
