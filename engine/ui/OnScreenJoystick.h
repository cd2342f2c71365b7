#pragma once
// A thumb stick drawn on the interface: pressing on it and dragging gives a direction, -1..1 on
// each axis (its length at most 1), from the element's pivot to the pointer over
// `movementRange` canvas units. The optional handle follows the thumb. Releasing returns it to
// rest (zero).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class OnScreenJoystick : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
  public:
    Vector2 direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }

    // Canvas units from the centre to full deflection; 0 means half the element's width.
    float movementRange() const { return range_; }
    void SetMovementRange(float units) { range_ = units < 0 ? 0 : units; }
    RectTransform* handle() const { return handle_.get(); }
    void SetHandle(RectTransform* handle) { handle_ = handle; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

  private:
    void Follow(Vector2 screen);
    float RangeUnits() const;

    Vector2 direction_{0};
    float range_ = 0;
    Ref<RectTransform> handle_;
};

}  // namespace engine
