/*
 * Treats a capsule as a segment with a radius, giving Bullet a shape and ray casts an exact entry
 * test. BuildShape works from the scale it is handed, while IntersectRay uses the cached one
 * through ScaledRadius and ScaledHalfSegment, so the two sets of formulas must stay in step.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

namespace {
int Index(CapsuleCollider::Axis a) {
    return static_cast<int>(a);
}
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    height_ = std::fabs(height);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

float CapsuleCollider::ScaledRadius() const {
    const Vector3 s = glm::abs(scale());
    const int a = Index(direction_);
    // The other two indices are the axes across the capsule: for Y (1) they are Z (2) and X (0).
    return radius_ * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
}

float CapsuleCollider::ScaledHalfSegment() const {
    const float h = height_ * std::fabs(scale()[Index(direction_)]);
    // Height 2 and radius 0.5 at unit scale give 1 - 0.5 = 0.5; a height below the diameter clamps
    // to 0, leaving a sphere.
    return std::max(0.0f, h * 0.5f - ScaledRadius());
}

Vector3 CapsuleCollider::LocalHalfExtents() const {
    Vector3 e(radius_);
    e[Index(direction_)] = std::max(radius_, height_ * 0.5f);
    return e;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 absScale) const {
    const int a = Index(direction_);
    const float r = radius_ * std::max(absScale[(a + 1) % 3], absScale[(a + 2) % 3]);
    // Bullet takes the full distance between the end centres, twice what ScaledHalfSegment
    // returns.
    const float segment = std::max(0.0f, height_ * absScale[a] - 2 * r);
    switch (direction_) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(r, segment);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, segment);
        case Axis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(r, segment);
}

bool CapsuleCollider::IntersectRay(Vector3 centre, Quaternion rotation, const Ray& ray,
                                   float maxDistance, float& distance, Vector3& normal) const {
    // The capsule is the union of a finite cylinder and two end spheres; for a ray that starts
    // outside it, the entry into the union is the earliest entry into any of the three.
    Vector3 axis(0);
    axis[Index(direction_)] = 1;
    axis = rotation * axis;
    const float r = ScaledRadius();
    const float half = ScaledHalfSegment();
    const Vector3 a = centre - axis * half;
    const Vector3 b = centre + axis * half;

    // Starts inside: the distance from the origin to the segment is below the radius.
    const Vector3 oa = ray.origin - a;
    // Clamping picks the segment point nearest the origin, so this one test covers the wall and
    // both ends.
    const float along = glm::clamp(glm::dot(oa, axis), 0.0f, 2 * half);
    if (glm::length(oa - axis * along) <= r) return false;

    float best = INFINITY;
    Vector3 bestNormal(0);
    // Cylinder wall: solve |(o + t d - a) x axis| = r, with the hit between the ends.
    const float dAlong = glm::dot(ray.direction, axis);
    const Vector3 dPerp = ray.direction - axis * dAlong;
    const Vector3 oPerp = oa - axis * glm::dot(oa, axis);
    const float qa = glm::dot(dPerp, dPerp);
    // A ray along the axis never crosses the wall, and qa would be a zero divisor; only the end
    // spheres can then be hit.
    if (qa > 1e-12f) {
        const float qb = glm::dot(oPerp, dPerp);
        const float qc = glm::dot(oPerp, oPerp) - r * r;
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            // The smaller root is the entry. With the default capsule at the origin, a ray from x
            // = -3 along +X has qa 1, qb -3 and qc 8.75, so t = 3 - 0.5 = 2.5.
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float y = glm::dot(oa, axis) + t * dAlong;
            // A root beyond either end lies on the infinite cylinder, not on the capsule.
            if (t >= 0 && y >= 0 && y <= 2 * half) {
                best = t;
                const Vector3 p = ray.GetPoint(t);
                bestNormal = (p - a - axis * y) / r;
            }
        }
    }
    for (const Vector3& end : {a, b}) {
        const Vector3 oc = ray.origin - end;
        const float qb = glm::dot(oc, ray.direction);
        const float qc = glm::dot(oc, oc) - r * r;
        const float disc = qb * qb - qc;
        // The unit direction makes the leading coefficient 1. From outside a sphere, a positive qb
        // means the ray is heading away from its centre.
        if (qc <= 0 || disc < 0 || qb > 0) continue;
        const float t = -qb - std::sqrt(disc);
        if (t < best) {
            best = t;
            bestNormal = (ray.GetPoint(t) - end) / r;
        }
    }
    if (!(best <= maxDistance)) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

}  // namespace engine
