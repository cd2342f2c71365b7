#pragma once
// Handle to a value tween: a float, int, vector, rotation, colour or text driven from its
// start value to its end value through a getter and a setter (see TweenSystem::To), or a
// shake or punch of a vector. See TweenControl for the shared options and control.
#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenValue.h"

namespace engine::tween {

class Tween : public TweenControl<Tween> {
  public:
    Tween() = default;

    // Duration = distance / speed, the duration given at creation being the speed in units
    // (degrees for rotations, characters for texts) per second.
    Tween SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value.
    Tween SetRelative(bool relative = true);
    // Runs from the given end value (an offset from the current one when relative) to the
    // current value; the target jumps to that value at once.
    Tween From(bool relative = false);

    // Kept tweens, changed in place. Each rewinds the tween to its beginning without pausing
    // it: a playing or completed tween plays again from the new start, a paused one stays
    // paused; the target is not written until the next update. Values given here are
    // absolute; newDuration < 0 keeps the duration (for speed-based tweens it is the speed).
    // A value of another type than the tween's is refused with a warning.
    template <TweenableValue T>
    Tween ChangeStartValue(T start, float newDuration = -1) {
        const TweenValue s = ValueTraits<T>::Pack(start);
        return ChangeRaw(ValueTraits<T>::kind, &s, nullptr, newDuration, false);
    }
    // snapStartValue: read the start value afresh from the target.
    template <TweenableValue T>
    Tween ChangeEndValue(T end, float newDuration = -1, bool snapStartValue = false) {
        const TweenValue e = ValueTraits<T>::Pack(end);
        return ChangeRaw(ValueTraits<T>::kind, nullptr, &e, newDuration, snapStartValue);
    }
    template <TweenableValue T>
    Tween ChangeValues(T start, T end, float newDuration = -1) {
        const TweenValue s = ValueTraits<T>::Pack(start), e = ValueTraits<T>::Pack(end);
        return ChangeRaw(ValueTraits<T>::kind, &s, &e, newDuration, false);
    }
    // The duration of one loop, keeping the values and the play state.
    Tween ChangeDuration(float duration);

  private:
    using TweenControl::TweenControl;
    friend class TweenControl<Tween>;
    friend class TweenSystem;
    friend class Sequence;

    Tween ChangeRaw(ValueKind kind, const TweenValue* start, const TweenValue* end,
                    float newDuration, bool snapStart);
};

}  // namespace engine::tween
