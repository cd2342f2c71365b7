#pragma once
// Arrow keys move an object, for trying a scene out without a touch screen. Up moves it forward
// along its own forward axis, down backwards (up wins when both are held); right turns it about
// its own up axis, left the other way (right wins). Turning is per frame in both modes; moving
// is per frame on the transform, or with _useRigidbody per physics step on its body: a force
// that brings the velocity to forward x _moveSpeed in one step (for a body of mass 1), or to
// zero when neither up nor down is held.
//
// Placing one: on any object; with _useRigidbody, a Rigidbody on the same object (taken on the
// first frame). Speeds are the designer's to set: both start at 0.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class Character : public engine::Component {
  public:
    float _moveSpeed = 0;    // units per second
    float _rotateSpeed = 0;  // degrees per second
    bool _useRigidbody = false;

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace kit
