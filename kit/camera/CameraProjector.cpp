/*
 * Converts a screen point by way of world space into the camera's local space, answering null or
 * zero while no camera is set.
 */
#include "kit/camera/CameraProjector.h"

namespace kit {

engine::Transform* CameraProjector::CameraTransform() const {
    engine::Camera* camera = _camera.get();
    return camera ? &camera->transform() : nullptr;
}

engine::Vector3 CameraProjector::ConvertMousePositionToCameraSpace(
    engine::Vector3 mousePositionInScreenSpace, float distance) const {
    engine::Camera* camera = _camera.get();
    if (!camera) return engine::Vector3(0);
    // Distance replaces the incoming z: (100, 200, 5) at distance 10 goes in as (100, 200, 10).
    const engine::Vector3 world = camera->ScreenToWorldPoint(
        {mousePositionInScreenSpace.x, mousePositionInScreenSpace.y, distance});
    return camera->transform().InverseTransformPoint(world);
}

}  // namespace kit
