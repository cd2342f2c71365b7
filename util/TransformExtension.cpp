/*
 * Answers questions about hierarchy and distance by reading the engine's objects, changing none of
 * them. The tag search on a transform runs the search on its scene object, which gathers matches
 * through a recursive helper, then maps each match to its transform. The returned vectors hold raw
 * pointers and are snapshots: later changes to the hierarchy do not update them.
 */
#include "util/TransformExtension.h"

#include "engine/math/Math.h"

namespace {

void Collect(engine::SceneObject& object, std::string_view tag, bool includeInactive,
             std::vector<engine::SceneObject*>& out) {
    // Tested before the tag and the children, so an inactive object drops out with its whole
    // subtree. This includes the starting object: if it is inactive in the hierarchy, the result
    // is empty.
    if (!includeInactive && !object.activeInHierarchy()) return;
    if (object.CompareTag(tag)) out.push_back(&object);
    for (const auto& child : object.children()) Collect(*child, tag, includeInactive, out);
}

}  // namespace

std::vector<engine::SceneObject*> TransformExtension::GetChildrenByTag(SceneObject& object,
                                                                       std::string_view tag,
                                                                       bool includeInactive) {
    std::vector<SceneObject*> found;
    Collect(object, tag, includeInactive, found);
    return found;
}

std::vector<engine::Transform*> TransformExtension::GetChildrenByTag(Transform& transform,
                                                                     std::string_view tag,
                                                                     bool includeInactive) {
    std::vector<Transform*> found;
    for (SceneObject* object : GetChildrenByTag(transform.gameObject(), tag, includeInactive))
        found.push_back(&object->transform());
    return found;
}

std::vector<engine::Transform*> TransformExtension::GetChildren(Transform& transform) {
    // Sized up front and filled by index, so a transform without children gives an empty vector.
    std::vector<Transform*> children(static_cast<size_t>(transform.childCount()));
    for (int i = 0; i < transform.childCount(); ++i)
        children[static_cast<size_t>(i)] = &transform.GetChild(i);
    return children;
}

float TransformExtension::Distance(const Transform& current, const Transform& other) {
    return engine::math::Distance(current.position(), other.position());
}

float TransformExtension::Distance(const Transform& current, engine::Vector3 other) {
    return engine::math::Distance(current.position(), other);
}

float TransformExtension::Distance(const SceneObject& current, const SceneObject& other) {
    return Distance(current.transform(), other.transform());
}
