#pragma once
// The pointer as a platform sees it between two frames, kept in order. A quick click or a short
// tap can go down and up between two polls; reading only the state at poll time would lose
// both. The platforms therefore queue every press and release with the position where it
// happened, and each frame takes the next change, so every consumer (the event system,
// Input's per-frame flags, the game's own polling) sees the press and then the release, in
// consecutive frames: a press and release within one frame arrive one frame apart.
//
// Moves need no queue: between changes the pointer is wherever the latest motion put it.
// Fixed capacity, no allocation. When more changes arrive than it holds (frames stalled under
// a flood of taps), a change that would overflow cancels the last one queued (they are a
// press and a release, or the reverse), so the final held state is always right and only
// taps at the end of the flood are dropped.
#include <array>
#include <cstddef>

#include "engine/core/Input.h"

namespace engine {

class PointerQueue {
  public:
    static constexpr size_t kCapacity = 16;

    // The button (or the finger) went down or up at `position`; a press while already down
    // or a release while up changes nothing but the position.
    void Press(Vector2 position) { Change(position, true); }
    void Release(Vector2 position) { Change(position, false); }
    void Set(Vector2 position, bool held) { Change(position, held); }
    void Move(Vector2 position) { latest_ = position; }

    // Writes the next frame's pointer: the oldest queued change (down or up this frame, at
    // its position), or, with none left, the latest position with nothing going down or up.
    void Advance(PointerState& pointer);

    size_t pending() const { return count_; }
    bool held() const { return held_; }  // after every queued change

  private:
    struct Transition {
        Vector2 position;
        bool held;
    };
    void Change(Vector2 position, bool held);

    std::array<Transition, kCapacity> queue_{};
    size_t head_ = 0, count_ = 0;
    Vector2 latest_{0};
    bool held_ = false;
};

}  // namespace engine
