#pragma once
// A spring that keeps a rigid body upright while leaving it free to turn about one axis: every
// physics step it pulls the body towards the pose whose up is `_freeAxes` and whose forward is
// the body's own forward flattened across that axis, with a damper against all spin. Placing
// it: beside the Rigidbody of a character or a vehicle; the default keeps it upright and free
// to turn about world up. The torque is an angular acceleration, so mass plays no part.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

class RigidbodyRotationStabilizer : public engine::Component {
  public:
    float _springStrength = 25;  // per second squared, per radian of tilt
    float _springDamper = 1;     // per second, against the angular velocity
    engine::Vector3 _freeAxes{0, 1, 0};

    engine::Rigidbody* body() const { return _rigidBody.get(); }
    // The angular acceleration this step's spring and damper ask of the body, in radians per
    // second squared about the world axes.
    engine::Vector3 StabilizingTorque() const;

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    engine::Ref<engine::Rigidbody> _rigidBody;
};

}  // namespace kit
