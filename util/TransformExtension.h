#pragma once
// Hierarchy queries and switches on transforms and scene objects.
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

class TransformExtension {
  public:
    using Transform = engine::Transform;
    using SceneObject = engine::SceneObject;

    // The object itself and all its descendants, depth first (parent before children, siblings
    // in order), whose scene object carries `tag`; objects inactive in the hierarchy only when
    // `includeInactive` (an inactive object's subtree is skipped otherwise).
    static std::vector<Transform*> GetChildrenByTag(Transform& transform, std::string_view tag,
                                                    bool includeInactive = true);
    static std::vector<SceneObject*> GetChildrenByTag(SceneObject& object, std::string_view tag,
                                                      bool includeInactive = true);
    // The direct children, in order.
    static std::vector<Transform*> GetChildren(Transform& transform);

    // Straight-line distance between world positions.
    static float Distance(const Transform& current, const Transform& other);
    static float Distance(const Transform& current, engine::Vector3 other);
    static float Distance(const SceneObject& current, const SceneObject& other);

    static void SetActive(Transform& transform, bool isActive) {
        transform.gameObject().SetActive(isActive);
    }

    TransformExtension() = delete;
};
