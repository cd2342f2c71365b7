#pragma once
// Draws a JoystickControl where the finger is: a base disc round the stick's base, as wide as
// the stick's reach, and a knob under the finger; both shown while the stick is held and
// hidden otherwise. It works after the frame's updates, so the picture shows the stick as the
// frame left it.
//
// Placing one: JoystickView::Place(canvas, stick) adds the two elements (the knob drawn over
// the base) and the view to the canvas object. Or set _joystickControl, _base and _knob to
// elements of your own, at any time. The stick's input source must be a MouseInputController:
// its camera maps the input plane back onto the screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "kit/input/JoystickControl.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace kit {

class MouseInputController;

class JoystickView : public engine::Component {
  public:
    engine::Ref<JoystickControl> _joystickControl;
    engine::Ref<engine::RectTransform> _base;
    engine::Ref<engine::RectTransform> _knob;
    bool _fitBaseToReach = true;  // the base's diameter: twice the stick's radius on screen

    // Adds a translucent base disc and a knob of `knobDiameter` canvas units under `canvas`,
    // and the view that moves them.
    static JoystickView& Place(engine::SceneObject& canvas, JoystickControl& stick,
                               float knobDiameter = 120);

    bool IsShown() const { return _shown; }
    // Screen pixels of the base's centre and the knob's, as last drawn.
    engine::Vector2 BaseOnScreen() const { return _baseOnScreen; }
    engine::Vector2 KnobOnScreen() const { return _knobOnScreen; }

  protected:
    void LateUpdate() override;

  private:
    void Show(bool shown);
    void FitBase(const MouseInputController& source, engine::Vector3 base);

    bool _shown = false;
    engine::Vector2 _baseOnScreen{0};
    engine::Vector2 _knobOnScreen{0};
};

}  // namespace kit
