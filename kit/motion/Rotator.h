#pragma once
// A constant spin about an axis of the object's own space: each frame it turns by
// -(`_rotationAnglePerSecond` x `speedFactor` x frame time) degrees (about the default up
// axis, a positive rate swings the forward axis towards the left). Placing it: on a pickup, a fan,
// a windmill's blades. It stands still until `speedFactor` is given (0 by default): the rate is the
// design, the factor the switch or throttle that game code or a button drives.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace kit {

class Rotator : public engine::Component {
  public:
    float _rotationAnglePerSecond = 1;
    float speedFactor = 0;
    engine::Vector3 _axis{0, 1, 0};

  protected:
    void Update() override;
};

}  // namespace kit
