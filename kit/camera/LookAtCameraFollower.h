#pragma once
// A follower like SimpleCameraFollower that can also tilt and turn its offset and itself by
// fixed angles, look at the target, and swing its offset round with the target's heading.
//
//   relative rotation R = rot(_relativeAngles.x, own right axis) * rot(_relativeAngles.y, up)
//                         when _hasRelativeRotation, else identity
//                         (without look-at R is also the camera's rotation, so the right axis
//                         it tilts about is the turned one, rot(_relativeAngles.y, up) * +X,
//                         from creation on: see UpdateRotation)
//   heading H           = rot(target's yaw, up) when _shouldLookAt and _followRotationY
//   goal                = follow position + (R * H) applied to _offset
// The rotation: looking at target + _lookAtOffset with look-at; R with the relative rotation
// only; untouched with neither.
//
// Placing it: on the camera; set `_target`. By default it computes its goal once, on
// creation, and glides there (`_shouldFollow` false); set `_shouldFollow` to chase the target.
// Switching with other followers on the same camera: enable one, disable the others.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace kit {

class LookAtCameraFollower : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> _target;  // may be none: goal and look stay as they were
    engine::Vector3 _offset{0, 11, -10};
    float _smoothTime = 0.2f;  // seconds, edited within 0.001..1
    float _maxSpeed = 100;     // units per second
    bool _shouldFollow = false;
    bool _followX = true;
    bool _followY = true;
    bool _followZ = true;
    bool _hasRelativeRotation = false;
    engine::Vector2 _relativeAngles{0};  // degrees; x: tilt about own right, y: turn about up
    bool _shouldLookAt = false;
    engine::Vector3 _lookAtOffset{0};  // added to the target's position for the look
    bool _followRotationY = false;     // turn the offset with the target's heading (look-at only)
    engine::Vector3 _movementSmoothVelocity{0};
    engine::Vector3 _moveToPosition{0};  // the goal

    bool ShouldFollow() const { return _shouldFollow; }
    // Recomputes the goal and jumps there.
    void UpdatePositionImmediately();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::Quaternion RelativeRotation(engine::Vector3 rightAxis) const;
    engine::Quaternion HeadingFactor(const engine::SceneObject& target) const;
    engine::Vector3 GoalRightAxis() const;
    engine::Vector3 TurnedRight() const;  // rot(_relativeAngles.y, up) * +X
    void UpdateGoal();
    void UpdateRotation();
};

}  // namespace kit
