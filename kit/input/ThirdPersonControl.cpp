/*
 * Takes the arrow from the widget's deflection in place of the finger's position. Readings of the
 * widget go through WidgetDirection, which gives zero without one.
 */
#include "kit/input/ThirdPersonControl.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"  // completes the widget's handle reference

namespace kit {

engine::Vector2 ThirdPersonControl::WidgetDirection() const {
    const engine::OnScreenJoystick* widget = _joystick.get();
    return widget ? widget->direction() : engine::Vector2(0);
}

bool ThirdPersonControl::JoystickUpwards() const {
    return WidgetDirection().y >= 0;
}

engine::Vector3 ThirdPersonControl::UIJoystickDirection() const {
    const AbstractInputController* source = _inputController.get();
    if (!source || !source->IsInputEnabled) return engine::Vector3(0);
    const engine::Vector2 d = WidgetDirection();
    return {d.x, d.y, 0};
}

// The finger's point is not used. With _maxDistance 2, a widget at (0.5, -1) gives (1, 0, 0): the
// downward pull is cut to 0.
engine::Vector3 ThirdPersonControl::ArrowTowards(engine::Vector3) const {
    const engine::Vector2 d = WidgetDirection();
    return {d.x * _maxDistance, 0, _maxDistance * std::max(d.y, 0.0f)};
}

float ThirdPersonControl::HeadingYaw() const {
    return transform().eulerAngles().y;
}

}  // namespace kit
