/*
 * Both functions turn a screen point into a ray from the main camera, looked up again on each
 * call, and keep no state in between. GroundPoint solves the ground hit arithmetically, while
 * FindCell asks the physics world and then filters the hit.
 */
#include "economy/DragRays.h"

#include <cmath>

#include "board/Cell.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace drag_rays {

std::optional<engine::Vector3> GroundPoint(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    // y(t) = origin.y + t * direction.y = 0, in front of the camera only.
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From a camera at height 10, direction.y = -0.5 gives t = 20; direction.y = 0.5 gives -20,
    // rejected below.
    const float t = -ray.origin.y / ray.direction.y;
    if (t <= 0) return std::nullopt;
    return ray.origin + ray.direction * t;
}

Cell* FindCell(engine::Vector2 screen, std::string_view tag) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit,
                                  kCellRayDistance))
        return nullptr;
    engine::SceneObject& object = hit.gameObject();
    if (!object.CompareTag(tag)) return nullptr;
    return object.GetComponent<Cell>();
}

}  // namespace drag_rays
