#pragma once
// Point queries on an oriented box.
#include "kit/motion/OrientedBoundingBox.h"

namespace kit {

class OrientedBoundingBoxExtension {
  public:
    using Vector3 = engine::Vector3;

    // True inside the box and on its faces.
    static bool Contains(const OrientedBoundingBox& obb, Vector3 point);
    // The point of the box (faces included) nearest to `point`: the point itself when inside.
    static Vector3 ClosestPoint(const OrientedBoundingBox& obb, Vector3 point);

    OrientedBoundingBoxExtension() = delete;
};

}  // namespace kit
