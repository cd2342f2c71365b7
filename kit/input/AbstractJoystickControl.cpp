/*
 * Turns a pointer source's events into the state of a stick and passes each event on. The state is
 * updated before the event is raised, so listeners can already read the new arrow and base.
 */
#include "kit/input/AbstractJoystickControl.h"

#include "engine/math/Math.h"

namespace kit {

using engine::Vector3;
namespace math = engine::math;

float AbstractJoystickControl::DistanceFactor() const {
    // A radius of zero gives 0 rather than a division by zero.
    return _maxDistance > 0 ? math::Magnitude(_arrowVector) / _maxDistance : 0;
}

bool AbstractJoystickControl::HasMoved() const {
    // Compares squares to spare the root; an arrow exactly _minDistance long has not moved.
    return glm::dot(_arrowVector, _arrowVector) > _minDistance * _minDistance;
}

void AbstractJoystickControl::Awake() {
    Clear();
    if (AbstractInputController* source = _inputController.get()) {
        source->MouseTapEvent.Add(this, &AbstractJoystickControl::OnTap);
        source->MouseMoveEvent.Add(this, &AbstractJoystickControl::OnMove);
        source->MouseReleaseEvent.Add(this, &AbstractJoystickControl::OnRelease);
    }
}

void AbstractJoystickControl::Clear() {
    _arrowVector = Vector3(0);
    _direction = Vector3(0);
}

void AbstractJoystickControl::PlaceBase() {
    // A cleared arrow puts the base on the finger itself, so tap and release must call Clear
    // first.
    _basePosition = _currentPosition - math::Normalized(_arrowVector) * _maxDistance;
}

void AbstractJoystickControl::OnTap(Vector3 p) {
    _held = true;
    _currentPosition = p;
    Clear();
    PlaceBase();
    MouseTapEvent.Raise(p);
}

void AbstractJoystickControl::OnMove(Vector3 p) {
    _currentPosition = p;
    _arrowVector = ArrowTowards(p);
    _direction = math::AngleAxis(HeadingYaw(), {0, 1, 0}) * math::Normalized(_arrowVector);
    if (glm::dot(_arrowVector, _arrowVector) > _maxDistance * _maxDistance) PlaceBase();
    MouseMoveEvent.Raise(p);
}

void AbstractJoystickControl::OnRelease(Vector3 p) {
    _held = false;
    _currentPosition = p;
    Clear();
    PlaceBase();
    MouseReleaseEvent.Raise(p);
}

}  // namespace kit
