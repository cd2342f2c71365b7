/*
 * Puts the ray into the circle's equation and solves the resulting quadratic for the multiple of
 * the direction. The member overload hands the component's own fields to the static one, which
 * does the work; its centre and origin are world positions only once Awake has run.
 */
#include "kit/motion/RaySphereIntersection.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace kit {

bool RaySphereIntersection::DetectIntersection(const engine::Ray& ray, engine::Vector2 center,
                                               float radius, float& t1, float& t2) {
    const engine::Vector2 o(ray.origin.x, ray.origin.y);
    const engine::Vector2 dir(ray.direction.x, ray.direction.y);
    const engine::Vector2 fromCenter = o - center;
    const float a = glm::dot(dir, dir);
    const float b = 2 * glm::dot(dir, fromCenter);
    const float c = glm::dot(fromCenter, fromCenter) - radius * radius;
    // Origin (-3, 0), direction (1, 0) and a unit circle at (0, 0) give a = 1, b = -6, c = 8 and a
    // discriminant of 4, so t1 = 4 and t2 = 2.
    const float discriminant = b * b - 4 * a * c;
    // With no x-y direction A is 0 and both roots would be 0 / 0.
    if (!(a > 0) || discriminant < 0) return false;
    const float root = std::sqrt(discriminant);
    t1 = (root - b) / (2 * a);
    t2 = (-b - root) / (2 * a);
    return true;
}

bool RaySphereIntersection::DetectIntersection(float& t1, float& t2) const {
    return DetectIntersection(engine::Ray{_rayOrigin, _rayDirection}, {_center.x, _center.y},
                              _radius, t1, t2);
}

void RaySphereIntersection::Awake() {
    const engine::Vector3 position = transform().position();
    _center += position;
    _rayOrigin += position;
}

}  // namespace kit
