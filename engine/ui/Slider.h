#pragma once
// A value between minValue and maxValue, shown by a fill rectangle (anchored from the left
// edge to the value's fraction of the width) and a handle at that fraction. Pressing or
// dragging on the slider sets the value from the pointer's position across it, while
// interactable. onValueChanged carries the new value when it changes, except through
// SetValueWithoutNotify.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
  public:
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;  // 0..1 across the range; 0 for an empty range
    void SetNormalizedValue(float v);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    void Set(float v, bool notify);
    float Limit(float v) const;
    void UpdateVisuals();
    void FollowPointer(Vector2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
