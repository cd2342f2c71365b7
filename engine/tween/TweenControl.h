#pragma once
// What tweens and sequences share: options and play control through a handle. A handle is
// the system, a pool index and a generation; once the tween is killed (by hand, at
// completion, with its target, or because its target was destroyed) the generation moves on
// and every handle to it becomes inert: calls do nothing and queries read as stopped.
// Handles are plain values, free to copy; they must not outlive their TweenSystem.
//
// Options are meant to be set before the tween starts (before the next frame, or before
// the tween is nested in a sequence). Setters return the handle for chaining:
//   tween::Scale(t, 2.0f, 0.7f).SetEase(Ease::OutBack).OnComplete([this] { ... });
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenSlot.h"

namespace engine::tween {

class TweenSystem;

template <class Self>
class TweenControl {
  public:
    // Not killed (the handle still refers to a live tween).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (-1 for infinite loops); delays excluded.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the start (or within the current loop); delays excluded.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    // --- options ------------------------------------------------------------------------------
    Self SetEase(Ease ease);
    // loops: -1 forever (treated as 1 inside a sequence); 0 or 1 plays once.
    Self SetLoops(int loops, LoopType type = LoopType::Restart);
    Self SetDelay(float seconds);
    // Kept tweens (false) stay in the pool after completing, to be changed and restarted.
    Self SetAutoKill(bool autoKill);
    // The identity used by TweenSystem::Kill(target) / Complete(target); none by default.
    Self SetTarget(const void* target);
    // Kill silently, without touching the target again, once `owner` has been destroyed.
    Self SetLink(const Object& owner);
    // Driven by unscaled time (ignores the time scale).
    Self SetUnscaled(bool unscaled = true);

    // One callback of each kind; setting one replaces the previous. OnStart runs when the
    // tween starts after its delay (again after a restart or rewind), OnUpdate after every
    // change of the value, OnStepComplete at the end of every loop, OnComplete at the end.
    Self OnStart(Callback callback);
    Self OnUpdate(Callback callback);
    Self OnStepComplete(Callback callback);
    Self OnComplete(Callback callback);

    // --- control (of a tween not nested in a sequence; a nested one follows its sequence) -----
    Self Play();
    Self Pause();
    // Back to the start value and play from the beginning, waiting the delay again when
    // includeDelay.
    Self Restart(bool includeDelay = true);
    // Back to the start value, paused.
    Self Rewind();
    // Jump to the end (not possible for infinite loops); OnComplete runs.
    Self Complete();
    // Jump to `seconds` of the whole timeline (delay excluded); plays on when andPlay.
    Self Goto(float seconds, bool andPlay = false);
    // Stops the tween for good. With `complete` it first jumps to the end (OnComplete runs);
    // without it the target keeps its current value and OnComplete does not run.
    void Kill(bool complete = false);

    TweenSystem* system() const { return system_; }

  protected:
    TweenControl() = default;
    TweenControl(TweenSystem* system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    detail::TweenSlot* Slot() const;  // none for an inert handle
    Self Me() const { return Self(system_, index_, generation_); }

    friend class TweenSystem;
    friend class Sequence;

    TweenSystem* system_ = nullptr;
    uint32_t index_ = detail::kNoSlot;
    uint32_t generation_ = 0;
};

}  // namespace engine::tween
