#pragma once
// A floating virtual stick on the pointer: the base sits where the finger came down and is
// dragged along when the finger goes further than _maxDistance; the arrow from base to finger
// gives the direction (turned by the camera's heading, so "up the screen" is "away from the
// camera") and, through DistanceFactor, the strength. The rules are AbstractJoystickControl's.
//
// Placing one: a MouseInputController with IsInputEnabled, and this control with
// _inputController pointing at it; a JoystickMovement reads it. JoystickView draws it.
#include "engine/core/Object.h"
#include "kit/input/AbstractJoystickControl.h"

namespace engine {
class SceneObject;
}

namespace kit {

class JoystickControl : public AbstractJoystickControl {
  public:
    // The object whose transform is the camera's: the main camera's when none is set by the
    // time the object wakes. Only its yaw is read.
    engine::Ref<engine::SceneObject> _cameraTransform;

  protected:
    void Awake() override;
    engine::Vector3 ArrowTowards(engine::Vector3 p) const override;
    float HeadingYaw() const override;
};

}  // namespace kit
