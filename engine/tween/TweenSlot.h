#pragma once
// One entry of the tween pool: a tween or a sequence (or a sequence's callback step) with
// its options and its play state. Internal to TweenSystem; game code holds Tween / Sequence
// handles (index + generation) instead. Slots never move (the pool grows by chunks), and
// their strings and child lists keep their capacity across reuse, so a warm pool allocates
// nothing. Fields the per-frame walk reads come first.
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenValue.h"

namespace engine::tween {

enum class LoopType : uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards (the ease mirrored)
    Incremental,  // each loop continues from where the previous ended (value tweens only)
};

namespace detail {

inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

enum class SlotState : uint8_t { Free, Active, Killed };

// A step of a sequence: the child slot runs over [at, at + span] of the sequence's timeline.
struct SequenceChild {
    float at = 0;
    float span = 0;  // the child's delay + duration x loops
    uint32_t index = kNoSlot;
    uint32_t generation = 0;
};

struct TweenSlot {
    // --- hot: read by the walk ---------------------------------------------------------------
    uint32_t generation = 1;
    SlotState state = SlotState::Free;
    ValueKind kind = ValueKind::None;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;

    bool playing = false;
    bool complete = false;
    bool initialized = false;  // start value read, relative / from / speed applied
    bool startFired = false;   // OnStart ran since the last rewind
    bool touched = false;      // the value was written since the last rewind
    bool unscaled = false;
    bool autoKill = true;
    bool listed = false;     // in TweenSystem's list of roots (possibly stale)
    bool hasUpdate = false;  // onUpdate is set (read without touching the cold part)

    int loops = 1;  // -1: forever
    int completedLoops = 0;
    float duration = 0;  // seconds of one loop (for speed-based: set at start)
    float position = 0;  // seconds into the current loop
    float delay = 0;
    float delayLeft = 0;

    engine::detail::LifeToken* life = nullptr;  // target liveness; none for unlinked tweens
    Accessor* accessor = nullptr;               // points into accessorStorage, or none
    uint32_t parent = kNoSlot;                  // the sequence this slot belongs to
    uint32_t stamp = 0;  // bumped by every control operation (see TweenSystem)

    TweenValue start, end;
    alignas(16) unsigned char accessorStorage[80];  // ends the hot part at 192 bytes

    // --- cold ---------------------------------------------------------------------------------
    TweenValue change;  // end - start, for integers and incremental loops
    Callback onUpdate;
    bool speedBased = false;
    bool relative = false;
    bool startExplicit = false;  // start value given, not read at start
    bool fadeOut = true;
    bool richText = true;
    ScrambleMode scramble = ScrambleMode::None;
    float speed = 0;        // units per second, for speed-based tweens
    float randomness = 90;  // shakes, degrees
    float vibrato = 10;     // shakes and punches, oscillations per second
    float elasticity = 1;   // punches
    uint32_t seed = 0;      // shakes and scramble
    const void* target = nullptr;

    Callback onStart, onStepComplete, onComplete;

    std::string startText, endText, text, scrambleChars;

    std::vector<SequenceChild> children;
    float lastInsert = 0;  // where the last step was placed, for Join

    template <class A, class... Args>
    void EmplaceAccessor(Args&&... args) {
        static_assert(sizeof(A) <= sizeof(accessorStorage),
                      "getter and setter too large: capture less");
        static_assert(alignof(A) <= 16, "over-aligned getter or setter");
        DestroyAccessor();
        accessor = ::new (static_cast<void*>(accessorStorage)) A(std::forward<Args>(args)...);
    }
    void DestroyAccessor() {
        if (accessor) accessor->~Accessor();
        accessor = nullptr;
    }
};

}  // namespace detail
}  // namespace engine::tween
