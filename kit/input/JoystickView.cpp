/*
 * Mirrors the stick onto two interface elements once a frame: LateUpdate decides whether they
 * show, converts the stick's base and current position from the input plane to pixels, moves the
 * elements there and refits the base disc. The pixel positions keep their last values while the
 * stick is hidden.
 */
#include "kit/input/JoystickView.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/input/MouseInputController.h"

namespace kit {

using engine::Vector2;
using engine::Vector3;

namespace {
engine::RectTransform& Disc(engine::SceneObject& canvas, const char* name, float diameter,
                            engine::Color color) {
    engine::SceneObject& o = canvas.scene().CreateObject(name, &canvas.transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({diameter, diameter});
    auto& image = o.AddComponent<engine::Image>();
    image.SetColor(color);
    // Half the side as corner radius makes the square element a circle.
    image.SetCornerRadius(diameter * 0.5f);
    image.SetRaycastTarget(false);  // the finger steers the stick, not the interface
    return rect;
}

void PlaceAt(engine::RectTransform* element, Vector2 pixel) {
    if (element) element->transform().SetPosition({pixel.x, pixel.y, 0});
}
}  // namespace

JoystickView& JoystickView::Place(engine::SceneObject& canvas, JoystickControl& stick,
                                  float knobDiameter) {
    engine::RectTransform& base =
        Disc(canvas, "JoystickBase", knobDiameter * 2, engine::Color(1, 1, 1, 0.25f));
    engine::RectTransform& knob =
        Disc(canvas, "JoystickKnob", knobDiameter, engine::Color(1, 1, 1, 0.8f));
    auto& view = canvas.AddComponent<JoystickView>();
    view._joystickControl = &stick;
    view._base = &base;
    view._knob = &knob;
    // Show looks at each element's own state, so this hides the new discs even though _shown
    // already starts as false.
    view.Show(false);
    return view;
}

void JoystickView::Show(bool shown) {
    _shown = shown;
    for (engine::RectTransform* element : {_base.get(), _knob.get()})
        if (element && element->gameObject().activeSelf() != shown)
            element->gameObject().SetActive(shown);
}

void JoystickView::LateUpdate() {
    const JoystickControl* stick = _joystickControl.get();
    // The way back from plane to pixels is MouseInputController's; with another kind of source the
    // cast gives null and the discs stay hidden.
    const auto* source =
        stick ? dynamic_cast<const MouseInputController*>(stick->_inputController.get()) : nullptr;
    Show(stick && source && stick->IsHeld());
    // Past this line stick and source are both set, since Show was given true only then.
    if (!_shown) return;
    const Vector3 base = stick->BasePosition();
    _baseOnScreen = Vector2(source->ConvertCameraSpaceToScreen(base));
    _knobOnScreen = Vector2(source->ConvertCameraSpaceToScreen(stick->CurrentPosition()));
    PlaceAt(_base.get(), _baseOnScreen);
    PlaceAt(_knob.get(), _knobOnScreen);
    if (_fitBaseToReach) FitBase(*source, base);
}

// Needs _baseOnScreen already set for this frame, since the radius is measured from it.
void JoystickView::FitBase(const MouseInputController& source, Vector3 base) {
    engine::RectTransform* disc = _base.get();
    if (!disc) return;
    const JoystickControl& stick = *_joystickControl;
    const Vector2 rim(source.ConvertCameraSpaceToScreen(base + Vector3(stick._maxDistance, 0, 0)));
    const float pixelsPerUnit = disc->transform().lossyScale().x;  // canvas units to pixels
    if (!(pixelsPerUnit > 0)) return;
    // With 150 pixels from centre to rim and 1.5 pixels per canvas unit, the diameter is 2 x 150 /
    // 1.5 = 200 units.
    const float diameter = 2 * glm::length(rim - _baseOnScreen) / pixelsPerUnit;
    disc->SetSizeDelta({diameter, diameter});
    if (auto* image = disc->GetComponent<engine::Image>()) image->SetCornerRadius(diameter / 2);
}

}  // namespace kit
