/*
 * Gives Bullet a box shape to collide with and computes exact ray entries against the same box.
 * BuildShape and IntersectRay each take half of size_ times the absolute scale, so contacts and
 * ray hits agree only while both formulas match.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    // A negative edge would put each slab's near plane beyond its far one, so signs are dropped
    // here.
    size_ = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 absScale) const {
    return std::make_unique<btBoxShape>(bullet::ToBt(size_ * 0.5f * absScale));
}

bool BoxCollider::IntersectRay(Vector3 centre, Quaternion rotation, const Ray& ray,
                               float maxDistance, float& distance, Vector3& normal) const {
    // Slab test in the box's own frame; rotation keeps lengths, so distances carry over.
    const Quaternion inverse = glm::conjugate(rotation);
    const Vector3 o = inverse * (ray.origin - centre);
    const Vector3 d = inverse * ray.direction;
    const Vector3 h = size_ * 0.5f * glm::abs(scale());
    float enter = -INFINITY, exit = INFINITY;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            // A ray parallel to these two faces never crosses them, and dividing by d would blow
            // up.
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return false;
            continue;
        }
        float t1 = (-h[axis] - o[axis]) / d[axis];
        float t2 = (h[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;  // inside, or too far
    Vector3 n(0);
    // The normal faces against the ray: for edge 2 at the origin, a ray from z = -5 along +Z
    // enters at t = 4 with normal -Z.
    n[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
    distance = enter;
    normal = rotation * n;
    return true;
}

}  // namespace engine
