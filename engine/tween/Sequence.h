#pragma once
// Handle to a sequence: tweens, nested sequences, callbacks and intervals laid out on one
// timeline and played as one tween, with its own delay, ease (over the whole timeline, not
// each step), loops and callbacks. A sequence's default ease is linear.
//
// Layout: Append places a step at the current end; Join at the time of the last step placed
// (tween, callback or interval); Insert at a given time; AppendInterval extends the end;
// PrependInterval shifts everything later. A nested tween occupies its delay plus its
// duration x loops (infinite loops count as one), keeps its own ease, and reads its start
// value when the sequence first reaches it. Callbacks run when the timeline passes them
// forwards (also when Complete or Goto jumps over them). A speed-based tween reads its start
// value when it is nested, to know its duration. Build a sequence completely before it
// starts or is nested; a tween or sequence can be nested once, before it has started, and
// from then on follows its parent: its own Play, Pause, Restart, Rewind and Goto do nothing,
// Kill makes it an inert step (the rest of the sequence goes on).
#include "engine/tween/Tween.h"
#include "engine/tween/TweenControl.h"

namespace engine::tween {

class Sequence : public TweenControl<Sequence> {
  public:
    Sequence() = default;

    Sequence Append(const Tween& tween);
    Sequence Append(const Sequence& sequence);
    Sequence Join(const Tween& tween);
    Sequence Join(const Sequence& sequence);
    Sequence Insert(float at, const Tween& tween);
    Sequence Insert(float at, const Sequence& sequence);
    Sequence AppendInterval(float seconds);
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(Callback callback);
    Sequence InsertCallback(float at, Callback callback);

  private:
    using TweenControl::TweenControl;
    friend class TweenControl<Sequence>;
    friend class TweenSystem;

    enum class Place { Append, Join, Insert };
    Sequence Add(Place place, float at, TweenSystem* system, uint32_t index, uint32_t generation);
};

}  // namespace engine::tween
