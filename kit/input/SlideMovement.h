#pragma once
// Moves a rigid body along world x by the slide: from tap to release, every physics step sets
// the body's velocity to carry it as far as the slide position went since the previous step
// (0.1 units in a 0.02 s step: 5 units/s), so the body follows the finger one step behind;
// with the finger still it stands. The release stops it outright.
//
// Placing one: a SlideControl as _slideControl (set in the template's builder), the moved body
// as _rigidbody (gravity off, or on a floor, for a paddle).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "kit/input/SlideControl.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class SlideMovement : public engine::Component {
  public:
    engine::Ref<SlideControl> _slideControl;
    engine::Ref<engine::Rigidbody> _rigidbody;

    bool ShouldMove() const { return _shouldMove; }  // from tap to release
    float PreviousSlidePosition() const { return _previousSlidePosition; }
    float CurrentSlidePosition() const { return _currentSlidePosition; }

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    void OnTap(float slide);
    void OnRelease(float slide);

    bool _shouldMove = false;
    float _previousSlidePosition = 0;
    float _currentSlidePosition = 0;
};

}  // namespace kit
