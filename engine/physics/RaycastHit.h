#pragma once
// What a ray cast reports about the collider it met.
#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
    Vector3 point{0};              // world position of the hit on the collider's surface
    Vector3 normal{0, 1, 0};       // unit surface normal there, facing the ray
    float distance = 0;            // world units from the ray's origin
    Collider* collider = nullptr;  // valid until the collider is destroyed

    SceneObject& gameObject() const;
    Transform& transform() const;
    Rigidbody* rigidbody() const;  // none for a static collider
};

}  // namespace engine
