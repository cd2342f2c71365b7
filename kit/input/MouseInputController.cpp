/*
 * Maps points between screen pixels and the input plane and, in Update, turns the state of button
 * 0 into tap, move and release events. Event positions come from GetMouseWorldPosition, so
 * listeners receive plane points, not pixels.
 */
#include "kit/input/MouseInputController.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace kit {

using engine::Input;
using engine::Vector3;

void MouseInputController::Awake() {
    if (!_camera) _camera = engine::Camera::main();
}

Vector3 MouseInputController::ConvertMousePositionToCameraSpace(
    Vector3 mousePositionInScreenSpace) const {
    const engine::Camera* camera = _camera.get();
    if (!camera) return Vector3(0);
    const Vector3 screen(mousePositionInScreenSpace.x, mousePositionInScreenSpace.y, kPlaneDepth);
    const Vector3 local =
        camera->transform().InverseTransformPoint(camera->ScreenToWorldPoint(screen));
    // Local z is dropped because it is the fixed plane depth: a local point (3, 2, 20) becomes (3,
    // 0, 2), and ConvertCameraSpaceToScreen puts the 20 back.
    return {local.x, 0, local.y};
}

Vector3 MouseInputController::ConvertCameraSpaceToScreen(Vector3 planePoint) const {
    const engine::Camera* camera = _camera.get();
    if (!camera) return Vector3(0);
    const Vector3 local(planePoint.x, planePoint.z, kPlaneDepth);
    return camera->WorldToScreenPoint(camera->transform().TransformPoint(local));
}

Vector3 MouseInputController::GetMouseWorldPosition() const {
    return ConvertMousePositionToCameraSpace(Input::mousePosition());
}

void MouseInputController::ForcedRelease() {
    MouseReleaseEvent.Raise(GetMouseWorldPosition());
}

// Raises no release itself; ForcedRelease is the call that tells listeners a drag has ended.
void MouseInputController::Reset() {
    IsInputEnabled = false;
}

void MouseInputController::Update() {
    if (!IsInputEnabled) return;
    if (Input::GetMouseButtonDown(0))
        MouseTapEvent.Raise(GetMouseWorldPosition());
    else if (Input::GetMouseButton(0))
        MouseMoveEvent.Raise(GetMouseWorldPosition());
    else if (Input::GetMouseButtonUp(0))
        MouseReleaseEvent.Raise(GetMouseWorldPosition());
}

}  // namespace kit
