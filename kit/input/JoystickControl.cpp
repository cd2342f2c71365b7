/*
 * Supplies what the base class leaves to the floating stick: the flat arrow from base to finger,
 * and the yaw of a camera object settled at wake.
 */
#include "kit/input/JoystickControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace kit {

void JoystickControl::Awake() {
    if (!_cameraTransform)
        if (engine::Camera* camera = engine::Camera::main())
            _cameraTransform = &camera->gameObject();
    AbstractJoystickControl::Awake();
}

engine::Vector3 JoystickControl::ArrowTowards(engine::Vector3 p) const {
    const engine::Vector3 base = BasePosition();
    return {p.x - base.x, 0, p.z - base.z};
}

float JoystickControl::HeadingYaw() const {
    const engine::SceneObject* camera = _cameraTransform.get();
    // With no camera object the heading is 0, which means no turn.
    return camera ? camera->transform().eulerAngles().y : 0;
}

}  // namespace kit
