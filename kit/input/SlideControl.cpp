/*
 * Passes the source's three pointer events on as single numbers, each computed by SlideOf.
 */
#include "kit/input/SlideControl.h"

namespace kit {

void SlideControl::Awake() {
    if (MouseInputController* source = _inputController.get()) {
        source->MouseTapEvent.Add(this, &SlideControl::OnTap);
        source->MouseMoveEvent.Add(this, &SlideControl::OnMove);
        source->MouseReleaseEvent.Add(this, &SlideControl::OnRelease);
    }
}

float SlideControl::SlideOf(engine::Vector3 p) const {
    // With sensitivity 2, the plane point (3, 0, 1) gives 6 for a horizontal slide and 2 for a
    // vertical one.
    return _sensitivity * (_isHorizontalSlide ? p.x : p.z);
}

// Reads the pointer at the time of the call, so a caller need not wait for a move event.
float SlideControl::GetCurrentSlidePosition() const {
    const MouseInputController* source = _inputController.get();
    return source ? SlideOf(source->GetMouseWorldPosition()) : 0;
}

void SlideControl::OnTap(engine::Vector3 p) {
    MouseTapEvent.Raise(SlideOf(p));
}
void SlideControl::OnMove(engine::Vector3 p) {
    MouseMoveEvent.Raise(SlideOf(p));
}
void SlideControl::OnRelease(engine::Vector3 p) {
    MouseReleaseEvent.Raise(SlideOf(p));
}

}  // namespace kit
