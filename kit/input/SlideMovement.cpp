/*
 * Turns the change in slide position per physics step into a body velocity. Tap and release open
 * and close the movement through _shouldMove, while the position in between is polled in
 * FixedUpdate, not taken from move events.
 */
#include "kit/input/SlideMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

void SlideMovement::Awake() {
    if (SlideControl* slide = _slideControl.get()) {
        slide->MouseTapEvent.Add(this, &SlideMovement::OnTap);
        slide->MouseReleaseEvent.Add(this, &SlideMovement::OnRelease);
    }
}

void SlideMovement::OnTap(float slide) {
    _shouldMove = true;
    // Measuring starts at the tap; otherwise the first step would carry the body over the gap
    // since the last drag.
    _previousSlidePosition = slide;
}

void SlideMovement::OnRelease(float) {
    _shouldMove = false;
    if (engine::Rigidbody* body = _rigidbody.get()) body->SetVelocity(engine::Vector3(0));
}

void SlideMovement::FixedUpdate() {
    if (!_shouldMove) return;
    const SlideControl* slide = _slideControl.get();
    engine::Rigidbody* body = _rigidbody.get();
    if (!slide || !body) return;
    _currentSlidePosition = slide->GetCurrentSlidePosition();
    const float step = engine::Time::fixedDeltaTime();
    body->SetVelocity(engine::Vector3(1, 0, 0) * (_currentSlidePosition - _previousSlidePosition) /
                      step);
    // Must come after the velocity, which needs the old value.
    _previousSlidePosition = _currentSlidePosition;
}

}  // namespace kit
