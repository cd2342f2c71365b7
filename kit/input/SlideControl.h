#pragma once
// The pointer reduced to one coordinate: on each of its source's events it raises its own with
// the slide position s = _sensitivity x (the input-plane x, or z for a vertical slide).
//
// Placing one: a MouseInputController with IsInputEnabled as _inputController (set in the
// template's builder: the events are joined when the object wakes); a SlideMovement reads it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "kit/input/MouseInputController.h"

namespace kit {

class SlideControl : public engine::Component {
  public:
    engine::Event<float> MouseTapEvent;
    engine::Event<float> MouseMoveEvent;
    engine::Event<float> MouseReleaseEvent;

    engine::Ref<MouseInputController> _inputController;
    float _sensitivity = 1;
    bool _isHorizontalSlide = true;  // false: the slide runs up the screen

    // The slide position of the pointer now; 0 without a source.
    float GetCurrentSlidePosition() const;

  protected:
    void Awake() override;

  private:
    float SlideOf(engine::Vector3 p) const;
    void OnTap(engine::Vector3 p);
    void OnMove(engine::Vector3 p);
    void OnRelease(engine::Vector3 p);
};

}  // namespace kit
