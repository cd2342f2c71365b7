/*
 * Both queries measure the point's offset from the centre along each box axis and compare it with
 * half the size there.
 */
#include "kit/motion/OrientedBoundingBoxExtension.h"

#include "engine/math/Math.h"

namespace kit {

bool OrientedBoundingBoxExtension::Contains(const OrientedBoundingBox& obb, Vector3 point) {
    const Vector3 offset = point - obb.center;
    for (int k = 0; k < 3; ++k) {
        const float s = glm::dot(offset, obb.Axis(k));
        const float half = obb.size[k] * 0.5f;
        if (s > half || s < -half) return false;
    }
    return true;
}

engine::Vector3 OrientedBoundingBoxExtension::ClosestPoint(const OrientedBoundingBox& obb,
                                                           Vector3 point) {
    const Vector3 offset = point - obb.center;
    Vector3 closest = obb.center;
    for (int k = 0; k < 3; ++k) {
        const Vector3 axis = obb.Axis(k);
        const float half = obb.size[k] * 0.5f;
        // The axes are perpendicular, so each coordinate can be clamped alone: with a size of 2,
        // an offset of 3 becomes 1 and 0.4 stays.
        closest += axis * engine::math::Clamp(glm::dot(offset, axis), -half, half);
    }
    return closest;
}

}  // namespace kit
