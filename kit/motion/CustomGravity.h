#pragma once
// A constant force added to the rigid body on the same object at every physics step: a gravity
// of its own for one body (switch the body's useGravity off so that the world's does not add
// up with it), or any steady push. Placing it: beside a Rigidbody; `force` and `forceMode` may
// change at any time, SetYGravity is the one-number form for buttons and sliders.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

class CustomGravity : public engine::Component {
  public:
    engine::Vector3 force{0, -9.81f, 0};
    // Acceleration: every body falls alike whatever its mass.
    engine::ForceMode forceMode = engine::ForceMode::Acceleration;

    // The body pushed; none when the object had no Rigidbody on creation.
    engine::Rigidbody* Body() const { return _body.get(); }
    void SetYGravity(float yGravity) { force.y = yGravity; }

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    engine::Ref<engine::Rigidbody> _body;
};

}  // namespace kit
