/*
 * Turns the pointer into a world point by cutting the camera's ray with a level plane.
 */
#include "kit/input/InputHelper.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace kit {

engine::Vector3 InputHelper::GetPlaneYIntersection(const engine::Camera& camera,
                                                   const engine::Transform& plane) {
    const engine::Ray ray = camera.ScreenPointToRay(engine::Input::mousePosition());
    const float height = plane.position().y;
    if (ray.direction.y == 0) return {ray.origin.x, height, ray.origin.z};
    // From height 10 to a plane at 0 with direction.y -0.5 this is origin + 20 x direction, whose
    // y is 10 - 10 = 0.
    return ray.origin - (ray.origin.y - height) * ray.direction / ray.direction.y;
}

}  // namespace kit
