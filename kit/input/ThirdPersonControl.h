#pragma once
// The joystick control of a character steered like a vehicle, read from an on-screen joystick
// widget instead of the finger's travel: on each move of the input source the arrow is
// (widget x, 0, max(widget y, 0)) times _maxDistance, so pulling the widget down gives no
// forward part (sideways or nothing), and the direction is turned by this object's own yaw.
// Otherwise the rules are AbstractJoystickControl's. ThirdPersonMovement reads
// UIJoystickDirection for both axes, so pulling down still drives backwards.
//
// Placing one: an engine::OnScreenJoystick on the canvas as _joystick, a MouseInputController
// with IsInputEnabled as _inputController, this control on the steered object (or any object
// whose yaw should turn the direction).
#include "engine/core/Object.h"
#include "kit/input/AbstractJoystickControl.h"

namespace engine {
class OnScreenJoystick;
}

namespace kit {

class ThirdPersonControl : public AbstractJoystickControl {
  public:
    engine::Ref<engine::OnScreenJoystick> _joystick;  // none reads as a widget at rest

    // The widget's y is zero or above (also with no widget).
    bool JoystickUpwards() const;
    // (widget x, widget y, 0) while the input source is enabled, otherwise zero.
    engine::Vector3 UIJoystickDirection() const;

  protected:
    engine::Vector3 ArrowTowards(engine::Vector3 p) const override;
    float HeadingYaw() const override;

  private:
    engine::Vector2 WidgetDirection() const;
};

}  // namespace kit
