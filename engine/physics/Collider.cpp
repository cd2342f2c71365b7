/*
 * Ties a collider component to its scene's physics world: enabling adds it, disabling or
 * destruction removes it, and shape edits in between trigger a rebuild there. Bounds and ray tests
 * read the cached pose that the world refreshes, not the live transform.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // After OnDisable, or once the world has been destroyed, the flag and pointer are already
    // cleared, so removal does not run twice.
    if (inWorld_ && world_) world_->RemoveCollider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(scene()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (inWorld_ && world_) world_->RemoveCollider(*this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::ShapeChanged() {
    // Outside the world the new values just wait; AddCollider builds the shape from them.
    if (inWorld_ && world_) world_->RebuildShape(*this);
}

Vector3 Collider::WorldCentre() const {
    return position_ + rotation_ * (center_ * scale_);
}

Bounds Collider::bounds() const {
    // The rotated box's extent along each world axis: |R| times the half extents.
    const Vector3 h = LocalHalfExtents() * glm::abs(scale_);
    const glm::mat3 r = glm::mat3_cast(rotation_);
    Vector3 e(0);
    // Column r[axis] is the local axis in world space. A unit cube turned 45 degrees about Z grows
    // from 0.5 to about 0.71 along X and Y.
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(r[axis]) * h[axis];
    return {WorldCentre(), e};
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const float length = glm::length(ray.direction);
    // Written as a negation so that a NaN length is rejected along with zero.
    if (!(length > 0)) return false;
    // A unit direction makes the returned distance, and the maxDistance limit, world units.
    const Ray unit{ray.origin, ray.direction / length};
    float distance = 0;
    Vector3 normal(0, 1, 0);
    if (!IntersectRay(WorldCentre(), rotation_, unit, maxDistance, distance, normal)) return false;
    hit.point = unit.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

// --- reports ---------------------------------------------------------------------------------

SceneObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}
Rigidbody* RaycastHit::rigidbody() const {
    // Null when the collider is static.
    return collider->attachedRigidbody();
}

SceneObject& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return collider->transform();
}
Rigidbody* Collision::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace engine
