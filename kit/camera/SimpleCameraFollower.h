#pragma once
// Keeps its object at a fixed world offset from a target, gliding there by smooth damp, and
// optionally following only some axes of the target. The rotation is never touched.
//
// Placing it: on the camera (or on a rig above it); set `_target`, then the offset and the
// smoothing. Several followers may sit on one camera: enable one, disable the others (a
// disabled follower leaves the transform alone; an enabled one starts from rest wherever the
// camera is). This one never turns the camera: switching to it from one that does, set the
// rotation wanted.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace kit {

class SimpleCameraFollower : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> _target;  // may be none: the goal then stays as it was
    engine::Vector3 _offset{0, 11, -10};
    float _smoothTime = 0.2f;   // seconds, edited within 0.001..1
    float _maxSpeed = 100;      // units per second
    bool _shouldFollow = true;  // false: the goal computed on creation is kept
    bool _followX = true;
    bool _followY = true;
    bool _followZ = true;
    engine::Vector3 _smoothVelocity{0};
    engine::Vector3 _moveToPosition{0};  // the goal

    bool ShouldFollow() const { return _shouldFollow; }
    // Recomputes the goal and jumps there.
    void UpdatePositionImmediately();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void UpdateGoal();
};

}  // namespace kit
