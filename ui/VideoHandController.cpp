/*
 * Each frame draws the object toward the pointer's world point, while tap and release events both
 * end in Press, which retargets the hand's tilt and the circle's scale. Awake has to run first: it
 * caches the camera that Update needs and subscribes the two handlers.
 */
#include "ui/VideoHandController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "kit/input/AbstractInputController.h"

void VideoHandController::Awake() {
    _camera = engine::Camera::main();
    // Without an input controller the hand still follows the pointer, since the camera is already
    // cached, but it never tips.
    if (!_abstractInputController) return;
    _abstractInputController->MouseTapEvent.Add(this, &VideoHandController::OnTap);
    _abstractInputController->MouseReleaseEvent.Add(this, &VideoHandController::OnRelease);
}

void VideoHandController::Update() {
    if (!_camera) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // The field is limited at each use: 0.2 gives a depth of 1, and 35 gives 20.
    const float depth = std::clamp(_zDistance, 1.0f, 20.0f);
    const engine::Vector3 target = _camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    // _moveVelocity carries the speed from one frame to the next; clearing it between frames would
    // make the glide stutter.
    transform().SetPosition(engine::math::SmoothDamp(
        transform().position(), target, _moveVelocity, _smoothTime,
        std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
}

void VideoHandController::OnTap(engine::Vector3) {
    Press({_tapAngle, 0, 0}, kPressedCircleScale);
}

void VideoHandController::OnRelease(engine::Vector3) {
    Press({0, 0, 0}, 0);
}

void VideoHandController::Press(engine::Vector3 viewAngles, float circleScale) {
    namespace tween = engine::tween;
    // A quick tap and release: the release takes over from wherever the press had got to.
    if (_view) {
        tween::Kill(_view->transform());
        tween::LocalRotate(_view->transform(), viewAngles, _tapAngleAnimationDuration);
    }
    if (_viewCircle) {
        tween::Kill(_viewCircle->transform());
        tween::Scale(_viewCircle->transform(), circleScale, _tapAngleAnimationDuration);
    }
}
