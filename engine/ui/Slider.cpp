/*
 * Keeps a value within two limits and mirrors it in the anchors of the fill and handle. Every
 * change of value or limits ends in Set, which limits, stores, redraws and then raises the event.
 * Pointer input takes the same path: position becomes a fraction, the fraction a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The limits are put in order first because std::clamp needs low <= high, and setting them one at
// a time can cross them: minimum 5 with maximum 1 clamps to 1..5.
float Slider::Limit(float v) const {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Limit(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since new limits move its fraction: value 1 in 0..1 sits
    // at 1, in 0..4 at 0.25. Listeners are called last and so find the slider up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would make the interpolation divide by zero.
    return min_ == max_ ? 0.0f : math::InverseLerp(min_, max_, value_);
}
void Slider::SetNormalizedValue(float v) {
    SetValue(math::Lerp(min_, max_, v));
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* f = fill_.get()) f->SetAnchors({0, 0}, {n, 1});
    if (RectTransform* h = handle_.get()) h->SetAnchors({n, 0}, {n, 1});
}

void Slider::FollowPointer(Vector2 screen) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!interactable_ || !rt) return;
    const Rect r = rt->screenRect();
    // Guards the division below. With x 100 and width 200, a pointer at 150 gives 0.25, which is 2
    // in a 0..8 range.
    if (r.width <= 0) return;
    SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    FollowPointer(data.position);
}
void Slider::OnDrag(const PointerEventData& data) {
    FollowPointer(data.position);
}

}  // namespace engine
