#pragma once
// The pointer against a horizontal plane.
#include "engine/math/Types.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace kit {

class InputHelper {
  public:
    // Where the ray from `camera` through the pointer meets the horizontal plane at the height
    // of `plane`: origin - (origin.y - plane.y) x direction / direction.y. The line is met also
    // behind the camera when the ray points away from the plane. A ray parallel to the plane
    // never meets it: the point at the plane's height straight above or below the ray's start is
    // returned instead of a vector of infinities.
    static engine::Vector3 GetPlaneYIntersection(const engine::Camera& camera,
                                                 const engine::Transform& plane);

    InputHelper() = delete;
};

}  // namespace kit
