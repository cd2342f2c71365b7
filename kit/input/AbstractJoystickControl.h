#pragma once
// What the two joystick controls share: a base on the input plane where the finger came down, a
// finger (current) position, the arrow from base to finger and the world direction it points.
//
//   tap(p)      current = p; arrow and direction cleared; base = p
//   move(p)     current = p; arrow = ArrowTowards(p); direction = the arrow turned by the
//               heading's yaw about world up, normalised; when the arrow is longer than
//               _maxDistance the base is pulled after the finger to exactly _maxDistance
//               behind it along the arrow (the arrow keeps its length until the next move)
//   release(p)  current = p; arrow and direction cleared; base = p
// Each then raises the control's own event with p. Between events the state holds.
//
// With _maxDistance 1.25: tap at 0, move to 0.5 gives arrow 0.5 (DistanceFactor 0.4); move to
// 3 gives arrow 3 and drags the base to 1.75; move to 3.2 gives arrow 1.45, base 1.95.
//
// _inputController is read when the object wakes: set it in the template's builder.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "kit/input/AbstractInputController.h"

namespace kit {

class AbstractJoystickControl : public engine::Component {
  public:
    engine::Event<engine::Vector3> MouseTapEvent;
    engine::Event<engine::Vector3> MouseMoveEvent;
    engine::Event<engine::Vector3> MouseReleaseEvent;

    engine::Ref<AbstractInputController> _inputController;
    float _maxDistance = 1.25f;  // the stick's radius on the input plane
    float _minDistance = 0.1f;   // the dead zone: shorter arrows have not moved

    engine::Vector3 Direction() const { return _direction; }  // unit, world space; or zero
    engine::Vector3 ArrowVector() const { return _arrowVector; }
    engine::Vector3 BasePosition() const { return _basePosition; }
    engine::Vector3 CurrentPosition() const { return _currentPosition; }
    // |arrow| / _maxDistance; above 1 in a move that drags the base.
    float DistanceFactor() const;
    bool HasMoved() const;
    // From tap to release: a finger is on the stick.
    bool IsHeld() const { return _held; }

  protected:
    void Awake() override;

    // The arrow for a finger at `p`, from the base or from whatever the control reads.
    virtual engine::Vector3 ArrowTowards(engine::Vector3 p) const = 0;
    // Degrees about world up that turn the arrow into the world direction.
    virtual float HeadingYaw() const = 0;

  private:
    void OnTap(engine::Vector3 p);
    void OnMove(engine::Vector3 p);
    void OnRelease(engine::Vector3 p);
    void Clear();
    void PlaceBase();

    engine::Vector3 _arrowVector{0};
    engine::Vector3 _direction{0};
    engine::Vector3 _basePosition{0};
    engine::Vector3 _currentPosition{0};
    bool _held = false;
};

}  // namespace kit
