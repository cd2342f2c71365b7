/*
 * Eases the object towards a stored goal point every frame, refreshing that goal from the target
 * only while following is switched on.
 */
#include "kit/camera/SimpleCameraFollower.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "kit/camera/FollowPosition.h"

namespace kit {

void SimpleCameraFollower::Awake() {
    UpdateGoal();
}

// The velocity of an earlier stint would fling the camera off whatever pose another follower
// left it in.
void SimpleCameraFollower::OnEnable() {
    _smoothVelocity = engine::Vector3(0);
}

void SimpleCameraFollower::Update() {
    if (_shouldFollow) UpdateGoal();
    // This runs even when the goal is not refreshed, so a glide already under way still finishes.
    transform().SetPosition(engine::math::SmoothDamp(transform().position(), _moveToPosition,
                                                     _smoothVelocity, _smoothTime, _maxSpeed,
                                                     engine::Time::deltaTime()));
}

void SimpleCameraFollower::UpdatePositionImmediately() {
    UpdateGoal();
    transform().SetPosition(_moveToPosition);
}

void SimpleCameraFollower::UpdateGoal() {
    engine::SceneObject* target = _target.get();
    // The last goal stands when there is no target, so UpdatePositionImmediately then jumps to
    // that older point.
    if (!target) return;
    _moveToPosition =
        FollowPosition(target->transform().position(), _followX, _followY, _followZ) + _offset;
}

}  // namespace kit
