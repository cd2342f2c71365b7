#pragma once
// A chase camera behind a moving character: it follows the character's heading with a lag (a
// fixed fraction of the way each frame), keeps its height within a band above the character,
// and turns smoothly to look at it. Runs after the frame's updates, once the character moved.
//
// Each frame (Follow):
//   anchor A   = target + its right * _shift.x + its up * _shift.y + its forward * _shift.z
//   heading    = slerp(heading, target rotation, _rotationalFollow), kept to its yaw
//   desired D  = A + heading applied to _offset; its y clamped to target y + _minMaxY
//   position   = smooth damp per axis towards D (_smoothDampXZ for x and z, _smoothDampY for y)
//   rotation   = towards look(A - position + up * _lookAtOffset): first the yaw and roll at
//                rate _rotationSpeedXZ, then all of it at rate _rotationSpeedY (1/s)
//
// Placing it: on the camera; set `_target` to the character and `_offset` to where the camera
// sits behind it (for instance (0, 3, -6), with `_minMaxY` (2, 4)). Switching with other
// followers on the same camera: enable one, disable the others; Reset() puts the camera back
// where it was created.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "toolkit/FloatRange.h"

namespace kit {

class ThirdPersonCameraFollower : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> _target;  // the character; may be none: the camera rests
    engine::Vector3 _offset{0};      // from the anchor, in the frame of the followed heading
    engine::Vector3 _shift{0};       // anchor from the target along its right, up, forward axes
    FloatRange _minMaxY{0, 0};       // allowed height above the target; editor slider 0..20
    float _lookAtOffset = 0;         // height above the anchor the camera looks at
    float _smoothDampXZ = 0.1f;      // seconds
    float _smoothDampY = 0.2f;       // seconds
    float _rotationalFollow = 0.5f;  // fraction of the way to the target's heading per frame
    float _rotationSpeedXZ = 55;     // 1/s
    float _rotationSpeedY = 10;      // 1/s
    engine::Quaternion _newTargetRotation{1, 0, 0, 0};  // the followed heading
    engine::Vector3 _velocity{0};                       // smoothing state, one per axis
    engine::Vector3 _initialPosition{0};                // the pose on creation, world space
    engine::Quaternion _initialRotation{1, 0, 0, 0};

    // Back to the creation pose, at rest, heading as the target's.
    void Reset();
    // Follows another object from now on (none: the camera rests).
    void UpdateTarget(engine::SceneObject* targetTransform);

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override { Follow(); }

  private:
    void Follow();
    engine::Quaternion TurnTowards(engine::Quaternion look, float deltaTime) const;
};

}  // namespace kit
