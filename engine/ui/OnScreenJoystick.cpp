#include "engine/ui/OnScreenJoystick.h"

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float OnScreenJoystick::RangeUnits() const {
    if (range_ > 0) return range_;
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt ? rt->size().x * 0.5f : 0.0f;
}

void OnScreenJoystick::Follow(Vector2 screen) {
    // World space is screen pixels: the pivot's world position is its pixel position, and the
    // world scale along x is pixels per canvas unit.
    const Vector3 centre = transform().position();
    const float pixels = RangeUnits() * transform().lossyScale().x;
    if (!(pixels > 0)) return;
    Vector2 d = (screen - Vector2(centre)) / pixels;
    const float length = glm::length(d);
    if (length > 1) d /= length;
    direction_ = d;
    if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(d * RangeUnits());
}

void OnScreenJoystick::OnPointerDown(const PointerEventData& data) {
    Follow(data.position);
}
void OnScreenJoystick::OnDrag(const PointerEventData& data) {
    Follow(data.position);
}

void OnScreenJoystick::OnPointerUp(const PointerEventData&) {
    direction_ = Vector2(0);
    if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(Vector2(0));
}

}  // namespace engine
