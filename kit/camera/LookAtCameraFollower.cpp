#include "kit/camera/LookAtCameraFollower.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "kit/camera/FollowPosition.h"

namespace kit {

namespace {
constexpr engine::Vector3 kUp{0, 1, 0};
}

void LookAtCameraFollower::Awake() {
    UpdateGoal();
}

// The creation turn is taken on every enabling, so that a follower created disabled beside
// others does not turn their camera. The velocity of an earlier stint would fling the camera
// off whatever pose another follower left it in.
void LookAtCameraFollower::OnEnable() {
    _movementSmoothVelocity = engine::Vector3(0);
    UpdateRotation();
}

void LookAtCameraFollower::Update() {
    if (_shouldFollow) UpdateGoal();
    transform().SetPosition(engine::math::SmoothDamp(transform().position(), _moveToPosition,
                                                     _movementSmoothVelocity, _smoothTime,
                                                     _maxSpeed, engine::Time::deltaTime()));
    UpdateRotation();
}

void LookAtCameraFollower::UpdatePositionImmediately() {
    UpdateGoal();
    transform().SetPosition(_moveToPosition);
}

engine::Quaternion LookAtCameraFollower::RelativeRotation(engine::Vector3 rightAxis) const {
    if (!_hasRelativeRotation) return engine::math::Identity();
    return engine::math::AngleAxis(_relativeAngles.x, rightAxis) *
           engine::math::AngleAxis(_relativeAngles.y, kUp);
}

engine::Quaternion LookAtCameraFollower::HeadingFactor(const engine::SceneObject& target) const {
    if (!_shouldLookAt || !_followRotationY) return engine::math::Identity();
    return engine::math::AngleAxis(target.transform().eulerAngles().y, kUp);
}

// Without look-at the camera's rotation is R itself, whose right axis is the turned +X (see
// UpdateRotation); tilting the goal about that axis from the start puts the camera where its
// rotation points, also when the goal is computed once, on creation, before the camera turns.
engine::Vector3 LookAtCameraFollower::GoalRightAxis() const {
    if (_shouldLookAt) return transform().right();
    return TurnedRight();
}

engine::Vector3 LookAtCameraFollower::TurnedRight() const {
    return engine::math::AngleAxis(_relativeAngles.y, kUp) * engine::Vector3(1, 0, 0);
}

void LookAtCameraFollower::UpdateGoal() {
    const engine::SceneObject* target = _target.get();
    if (!target) return;
    _moveToPosition = FollowPosition(target->transform().position(), _followX, _followY, _followZ) +
                      (RelativeRotation(GoalRightAxis()) * HeadingFactor(*target)) * _offset;
}

void LookAtCameraFollower::UpdateRotation() {
    if (_shouldLookAt) {
        const engine::SceneObject* target = _target.get();
        if (!target) return;
        const engine::Vector3 look = engine::math::Normalized(
            target->transform().position() + _lookAtOffset - transform().position());
        transform().SetRotation(engine::math::LookRotation(look, kUp));
    } else if (_hasRelativeRotation) {
        // Tilting about the camera's own right axis and then making that tilt the camera's
        // rotation moves the axis it tilted about: fed back frame after frame, a tilt of 60
        // degrees or more with any turn never settles (the camera wobbles for good), and
        // smaller ones take a few frames to settle. The rotation that rule settles on is the
        // one tilted about its own right axis, the turned +X; it is taken at once, and the
        // goal, tilted about the camera's right axis, then agrees with it.
        transform().SetRotation(RelativeRotation(TurnedRight()));
    }
}

}  // namespace kit
