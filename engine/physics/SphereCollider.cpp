/*
 * Tests rays against a sphere in closed form and builds the matching Bullet shape. Both paths
 * multiply radius_ by the largest scale factor.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

namespace {
// Entry distance of a unit-direction ray into a sphere; false when it misses or starts inside.
bool EnterSphere(Vector3 centre, float radius, const Ray& ray, float& t) {
    const Vector3 oc = ray.origin - centre;
    const float b = glm::dot(oc, ray.direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    // A ray that begins within the sphere reports no hit.
    if (c <= 0) return false;  // starts inside (or on) the sphere
    const float disc = b * b - c;
    // A positive b means the ray points away from the centre. With radius 1 and an origin 5 away,
    // b is -5, c is 24 and disc is 1, so t is 4.
    if (disc < 0 || b > 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}
}  // namespace

void SphereCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

float SphereCollider::ScaledRadius() const {
    const Vector3 s = glm::abs(scale());
    return radius_ * std::max(s.x, std::max(s.y, s.z));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 absScale) const {
    return std::make_unique<btSphereShape>(radius_ *
                                           std::max(absScale.x, std::max(absScale.y, absScale.z)));
}

bool SphereCollider::IntersectRay(Vector3 centre, Quaternion, const Ray& ray, float maxDistance,
                                  float& distance, Vector3& normal) const {
    const float r = ScaledRadius();
    float t = 0;
    if (!EnterSphere(centre, r, ray, t) || t > maxDistance) return false;
    distance = t;
    // The hit point lies r from the centre, so dividing by r gives unit length.
    normal = (ray.GetPoint(t) - centre) / r;
    return true;
}

}  // namespace engine
