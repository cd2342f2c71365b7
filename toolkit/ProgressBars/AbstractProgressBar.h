#pragma once
// A progress bar a caller can set, read, show and hide without knowing its look. Values are
// fractions, 0 empty and 1 full.
//
// Show and Hide hand back the animation as a sequence handle, so that a caller can chain on it
// or wait for it whatever the bar's look; an immediate Hide hands back an inert handle.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace TarnGames {

class AbstractProgressBar : public engine::Component {
  public:
    // Towards `value` with the bar's animation.
    virtual void SetValue(float value) = 0;
    virtual void SetValueImmediately(float value) = 0;
    // The last value set, within 0..1 (the layers may still be on their way).
    virtual float GetValue() const = 0;
    // Makes the bar visible with its pop-in.
    virtual engine::tween::Sequence Show() = 0;
    // With `withoutAnimation` at once (the handle is inert), otherwise with the pop-out; the
    // bar's object goes inactive when it ends.
    virtual engine::tween::Sequence Hide(bool withoutAnimation) = 0;
    virtual void Reset() = 0;
};

}  // namespace TarnGames
