/*
 * Drives a pool of tween slots: Update walks the roots listed in active_, advances those that play
 * and writes their values through accessors, while a sequence drives its children from its own
 * playhead. Callbacks may kill, restart or change tweens in mid-walk. Two slot counters detect
 * this: the generation moves on at a kill, the stamp at a kill, rewind, jump or change of values,
 * and a step that sees either moved returns false so that its callers drop their stale state.
 * Killing only marks a slot; Reap, at the end of an update, clears it and returns it to the free
 * list. Handle methods resolve their slot first and leave the pool alone when it is gone.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine::tween {

using detail::kNoSlot;
using detail::SequenceChild;
using detail::SlotState;
using detail::TweenSlot;

namespace {

// How many floats of a TweenValue take part in componentwise arithmetic. Integers, rotations,
// texts, sequences and plain calls give 0, so loops over the components skip them and their own
// branches do the work.
int Components(ValueKind kind) {
    switch (kind) {
        case ValueKind::Float:
            return 1;
        case ValueKind::Vector2:
            return 2;
        case ValueKind::Vector3:
        case ValueKind::Shake:
        case ValueKind::Punch:
            return 3;
        case ValueKind::Vector4:
        case ValueKind::Color:
            return 4;
        default:
            return 0;
    }
}

Quaternion AsQuaternion(const TweenValue& v) {
    return ValueTraits<Quaternion>::Unpack(v);
}

// Length of the path for speed-based tweens, read from `change`, so Initialize must have filled
// that first. A vector change of (3, 4, 0) gives 5; a text counts the visible characters of its
// end text only, whatever the start text is.
float Distance(const TweenSlot& s) {
    switch (s.kind) {
        case ValueKind::Int:
            return static_cast<float>(std::llabs(s.change.i));
        case ValueKind::Quaternion:
            return math::Angle(AsQuaternion(s.start), AsQuaternion(s.end));
        case ValueKind::Text:
            return static_cast<float>(TextTyping::VisibleLength(s.endText, s.richText));
        default: {
            float sum = 0;
            for (int k = 0; k < Components(s.kind); ++k) sum += s.change.f[k] * s.change.f[k];
            return std::sqrt(sum);
        }
    }
}

// Shakes and punches pass this test, since their value is a vector; FromSlot rules them out
// separately.
bool IsValueKind(ValueKind kind) {
    return kind != ValueKind::None && kind != ValueKind::Sequence && kind != ValueKind::Text;
}

constexpr size_t kPrefetch = 8;  // slots ahead of the walk

// One seed chain shared by all systems in the process. Allocate draws from it for each slot
// whatever its kind, so the seed a shake gets depends on how many tweens were created before it.
// The unsigned arithmetic wraps by definition.
uint32_t g_seed = 0x2545F491u;
uint32_t NextSeed() {
    g_seed = g_seed * 1664525u + 1013904223u;
    return g_seed;
}

}  // namespace

// --- construction --------------------------------------------------------------------------

TweenSystem::TweenSystem() = default;
TweenSystem::TweenSystem(Scene& scene) : scene_(&scene) {}

// Accessors are built by placement new in raw bytes, so nothing destroys them unless
// DestroyAccessor is called. Slots already reaped hold neither token nor accessor and pass through
// unchanged.
TweenSystem::~TweenSystem() {
    for (auto& chunk : chunks_)
        for (TweenSlot& s : chunk->slots) {
            if (s.life) s.life->Release();
            s.life = nullptr;
            s.DestroyAccessor();
        }
}

TweenSystem& TweenSystem::Of(Scene& scene) {
    return scene.GetSystem<TweenSystem>();
}

// Without a current scene, tweens go to one static system that was given no scene. UpdateTweens
// reads the scene's clock, so that system has to be advanced through Update with explicit times.
TweenSystem& TweenSystem::Current() {
    if (Scene* scene = Scene::CurrentOrNull()) return Of(*scene);
    static TweenSystem detached;
    return detached;
}

void TweenSystem::UpdateTweens() {
    const Clock& clock = scene_->clock();
    Update(clock.deltaTime, clock.unscaledDeltaTime);
}

void TweenSystem::Reserve(size_t tweens) {
    while (capacity() < tweens) Grow();
    active_.reserve(tweens);
    pending_.reserve(tweens);
}

// Adds one chunk and makes room in the lists for the whole pool. A slot sits at most once in each
// of free_, active_ and pending_, so room for capacity() entries means they do not reallocate
// until the pool grows again. `base` must be read before the chunk is added, as it is the index of
// the new chunk's first slot.
void TweenSystem::Grow() {
    const auto base = static_cast<uint32_t>(capacity());
    chunks_.push_back(std::make_unique<Chunk>());
    free_.reserve(capacity());
    for (uint32_t i = kChunk; i-- > 0;) free_.push_back(base + i);  // low indices first
    if (active_.capacity() < capacity()) active_.reserve(capacity());
    if (pending_.capacity() < capacity()) pending_.reserve(capacity());
}

// Turns a handle into its slot, or null once the tween was killed. Slots are reused, so the index
// alone proves nothing; the generation tells the present tenant from earlier ones.
TweenSlot* TweenSystem::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= capacity()) return nullptr;
    TweenSlot& s = At(index);
    return s.generation == generation && s.state == SlotState::Active ? &s : nullptr;
}

// Takes a free slot and resets its options and play state. The generation is left as it is, since
// KillSlot already moved it past the old handles; callbacks, texts and children were emptied by
// Reap. The new tween is a playing root and first moves in the next update's walk.
uint32_t TweenSystem::Allocate(ValueKind kind, float duration, const Object* owner) {
    if (free_.empty()) Grow();
    const uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = At(index);
    s.state = SlotState::Active;
    s.kind = kind;
    s.ease = (kind == ValueKind::Sequence || kind == ValueKind::Text || kind == ValueKind::Shake ||
              kind == ValueKind::Punch)
                 ? Ease::Linear
                 : defaultEase_;
    s.loopType = LoopType::Restart;
    s.playing = true;
    s.complete = s.initialized = s.startFired = s.touched = s.unscaled = false;
    s.autoKill = true;
    s.loops = 1;
    s.completedLoops = 0;
    s.duration = std::max(0.0f, duration);
    s.position = s.delay = s.delayLeft = 0;
    // The slot holds its own reference on the token, so `alive` can still be read after the owner
    // is destroyed. KillSlot gives it back.
    s.life = owner ? owner->life() : nullptr;
    if (s.life) s.life->Acquire();
    s.parent = kNoSlot;
    ++s.stamp;
    s.start = s.end = s.change = TweenValue{};
    s.speedBased = s.relative = s.startExplicit = false;
    // SetSpeedBased may reinterpret the creation duration as a speed, so it is kept here before
    // any distance is known.
    s.speed = s.duration;
    s.target = nullptr;
    s.lastInsert = 0;
    s.seed = NextSeed();
    s.listed = true;
    active_.push_back(index);
    ++live_;
    return index;
}

// Stores only the end text. The start text is read from the target in Initialize, when the tween
// really begins.
void TweenSystem::SetupText(TweenSlot& s, std::string_view end, bool richText, ScrambleMode mode,
                            std::string_view chars) {
    s.endText.assign(end);
    s.richText = richText;
    s.scramble = mode;
    s.scrambleChars.assign(chars);
}

// `end` holds the amplitude rather than a destination; `start` will hold the rest position the
// offsets are added to. Initialize and ApplyValue treat these kinds apart for that reason.
void TweenSystem::SetupShake(TweenSlot& s, Vector3 amount, float vibrato, float randomness,
                             bool fadeOut, float elasticity) {
    s.end = ValueTraits<Vector3>::Pack(amount);
    s.vibrato = vibrato;
    s.randomness = std::clamp(randomness, 0.0f, 180.0f);
    s.fadeOut = fadeOut;
    s.elasticity = elasticity;
}

Sequence TweenSystem::NewSequence() {
    const uint32_t i = Allocate(ValueKind::Sequence, 0, nullptr);
    return Sequence(this, i, At(i).generation);
}

// A tween without a value whose duration is the wait and whose OnComplete is the call. With a
// delay of 0 it does not run here but at the next update, or when a sequence's playhead reaches
// it.
Tween TweenSystem::DelayedCall(float delay, Callback callback, const Object* owner) {
    const uint32_t i = Allocate(ValueKind::None, delay, owner);
    TweenSlot& s = At(i);
    s.ease = Ease::Linear;
    s.onComplete = std::move(callback);
    return Tween(this, i, s.generation);
}

// --- the walk ------------------------------------------------------------------------------

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) return;  // an update from inside a callback would walk the list twice
    updating_ = true;
    // The count is fixed and the list is read by index, because callbacks may create tweens and so
    // append to active_ during the walk.
    const size_t count = active_.size();
    size_t write = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        if (i + kPrefetch < count) {  // the walk is memory-bound: fetch the hot lines ahead
            const auto* ahead = reinterpret_cast<const char*>(&At(active_[i + kPrefetch]));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
            // Its header line arrived by now: fetch the liveness token it points to.
            __builtin_prefetch(At(active_[i + kPrefetch / 2]).life);
        }
        TweenSlot& s = At(index);
        // A tween nested since the last update fails this test and drops off the roots list; from
        // then on its sequence alone moves it, otherwise it would advance twice.
        if (s.state == SlotState::Active && s.parent == kNoSlot) {
            // Liveness is tested before advancing, so the getter and setter are not called on a
            // destroyed target.
            if (s.life && !s.life->alive) {
                KillSlot(index);
            } else {
                if (s.playing) Advance(index, s.unscaled ? unscaledDeltaTime : deltaTime);
                // Tested again because a callback run by Advance may have killed this tween or put
                // it in a sequence. Survivors are packed towards the front, keeping their order.
                if (s.state == SlotState::Active && s.parent == kNoSlot) {
                    active_[write++] = index;
                    continue;
                }
            }
        }
        // The entry is off the list now, which allows Reap to free the slot if it was killed.
        s.listed = false;
    }
    // Tweens created by callbacks during the walk wait for the next update.
    for (size_t i = count; i < active_.size(); ++i) active_[write++] = active_[i];
    // With 5 entries at the start, 2 dropped and 1 created by a callback, `write` ends at 4 and
    // the new tween stands last.
    active_.resize(write);
    Reap();
    updating_ = false;
}

// Frees killed slots once no walk is using them. A slot still in active_ has to wait: if it were
// handed out again, Allocate would list it a second time and it would advance twice per update.
// Killed slots outside the roots list, such as nested steps, go at once.
void TweenSystem::Reap() {
    size_t keep = 0;
    for (uint32_t index : pending_) {
        TweenSlot& s = At(index);
        if (s.listed) {
            pending_[keep++] = index;  // still on the roots list: freed after the next walk
            continue;
        }
        s.DestroyAccessor();
        s.onUpdate = nullptr;
        s.hasUpdate = false;
        s.onStart = nullptr;
        s.onStepComplete = nullptr;
        s.onComplete = nullptr;
        s.startText.clear();
        s.endText.clear();
        s.text.clear();
        s.scrambleChars.clear();
        s.children.clear();
        s.target = nullptr;
        s.parent = kNoSlot;
        s.state = SlotState::Free;
        free_.push_back(index);
    }
    pending_.resize(keep);
}

// Runs one callback and reports whether the caller may carry on. False means the callback killed,
// rewound, jumped or changed this tween, so the loop and position held by the caller are out of
// date and must not be written. A missing callback counts as true. Pausing does not move the stamp
// and so is not reported.
bool TweenSystem::Fire(uint32_t index, Callback TweenSlot::*which) {
    TweenSlot& s = At(index);
    if (!(s.*which)) return true;
    const uint32_t generation = s.generation, stamp = s.stamp;
    // Moved out while it runs, so that the callback may replace itself.
    Callback running = std::move(s.*which);
    running();
    const bool same = s.generation == generation;
    // Put back only if the tween survived and the callback did not install a successor. Otherwise
    // the old one is destroyed when this function returns, after it has finished running.
    if (same && !(s.*which)) s.*which = std::move(running);
    s.hasUpdate = static_cast<bool>(s.onUpdate);
    return same && s.stamp == stamp && s.state == SlotState::Active;
}

// Total loops to play, at least 1, or -1 for a root that repeats forever. An endless step inside a
// sequence plays once, because the sequence needs a finite length.
int TweenSystem::EffectiveLoops(const TweenSlot& s) const {
    if (s.loops < 0) return s.parent == kNoSlot ? -1 : 1;
    return std::max(1, s.loops);
}

// Time a step takes up in its sequence. A delay of 0.5 and 3 loops of 2 seconds give 6.5. For a
// speed-based tween this reads the start value now, at nesting time, rather than when the step
// begins.
float TweenSystem::Span(TweenSlot& s) {
    if (s.kind == ValueKind::Sequence) RefreshLayout(s);
    if (s.speedBased && !s.initialized) Initialize(s);  // its duration needs the distance
    return s.delay + s.duration * static_cast<float>(EffectiveLoops(s));
}

// Measures the children again, since their delay, loops or duration may have changed after they
// were nested. Their places stay fixed and the sequence only grows: a step at 1 going from span 2
// to 3 lengthens a sequence of 3 to 4. Not shrinking also preserves trailing intervals, which have
// no child.
void TweenSystem::RefreshLayout(TweenSlot& sequence) {
    for (SequenceChild& child : sequence.children)
        if (TweenSlot* c = Resolve(child.index, child.generation)) {
            child.span = Span(*c);
            sequence.duration = std::max(sequence.duration, child.at + child.span);
        }
}

// Fixes the start and end values once, as late as possible, so that the start is where the target
// stands when the tween begins. A rewind does not clear `initialized`, so a restart uses the same
// start value again.
void TweenSystem::Initialize(TweenSlot& s) {
    if (s.initialized) return;
    s.initialized = true;
    switch (s.kind) {
        case ValueKind::None:
            return;
        case ValueKind::Sequence:
            RefreshLayout(s);
            return;
        case ValueKind::Text:
            if (!s.startExplicit && s.accessor) s.accessor->GetText(s.startText);
            // Room for the longest composed text is taken once here, so that composing it each
            // frame need not allocate.
            s.text.reserve(TextTyping::MaxBytes(s.startText, s.endText));
            break;
        default:
            if (!s.startExplicit && s.accessor) s.accessor->Get(s.start);
            break;
    }
    if (s.kind == ValueKind::Int) {
        // Starting at 10 with a relative end of 5, the end becomes 15 and the change 5.
        if (s.relative) s.end.i += s.start.i;
        s.change.i = s.end.i - s.start.i;
    } else if (s.kind == ValueKind::Quaternion) {
        // The order matters: the offset is the right-hand factor, as in FromSlot.
        if (s.relative)
            s.end = ValueTraits<Quaternion>::Pack(AsQuaternion(s.start) * AsQuaternion(s.end));
    } else if (s.kind != ValueKind::Shake && s.kind != ValueKind::Punch) {
        for (int k = 0; k < Components(s.kind); ++k) {
            if (s.relative) s.end.f[k] += s.start.f[k];
            s.change.f[k] = s.end.f[k] - s.start.f[k];
        }
    }
    // The offset is now part of `end`; left set, a second Initialize from ChangeSlot would add it
    // again.
    s.relative = false;
    // A distance of 10 at speed 4 takes 2.5 seconds. A speed of 0 gives duration 0, which finishes
    // at once instead of dividing by zero.
    if (s.speedBased) s.duration = s.speed > 0 ? Distance(s) / s.speed : 0;
}

// Moves a root by dt: spends the delay, fires OnStart, works out the new loop and position, and
// hands them to MoveTo. Returns false when a callback interfered, after which nothing more is
// written to the slot. A completed tween that was kept stays where it is until restarted or
// changed.
bool TweenSystem::Advance(uint32_t index, float dt) {
    TweenSlot& s = At(index);
    if (s.complete) return true;
    if (s.delayLeft > 0) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0) return true;
        // Time beyond the delay is not lost: with 0.1 left and a step of 0.25, the tween starts
        // with 0.15.
        dt = -s.delayLeft;
        s.delayLeft = 0;
    }
    Initialize(s);
    if (!s.startFired) {
        s.startFired = true;
        // `playing` is tested as well because OnStart may pause the tween, which Fire does not
        // report.
        if (!Fire(index, &TweenSlot::onStart) || !s.playing) return false;
    }
    int loop = s.completedLoops;
    float position = s.position + dt;
    bool complete = false;
    const int loops = EffectiveLoops(s);
    // Without a length there is no position to compute: the tween goes to the end of its last
    // loop, even when it was set to loop forever.
    if (s.duration <= 0) {
        loop = std::max(0, loops - 1);
        position = 0;
        complete = true;
    } else if (position >= s.duration) {
        // One long step may cross several loops. With duration 1, position 2.3 and 5 loops, 2 are
        // crossed and it stands at 0.3 in loop 2. With only 2 loops it completes instead, at loop
        // 1 and position 1: a completed tween rests at the end of its last loop, not at the start
        // of one more.
        const auto crossed = static_cast<int64_t>(position / s.duration);
        if (loops >= 0 && loop + crossed >= loops) {
            loop = loops - 1;
            position = s.duration;
            complete = true;
        } else {
            loop += static_cast<int>(crossed);
            position = std::max(0.0f, position - static_cast<float>(crossed) * s.duration);
            // Rounding in the division and subtraction can leave a full duration here, which would
            // count as a loop end again.
            if (position >= s.duration) position = 0;
        }
    }
    if (!MoveTo(index, loop, position, complete, Mode::Update)) return false;
    if (s.complete && s.autoKill) KillSlot(index);
    return true;
}

// Where a sequence's playhead stands on its timeline: the ease bends the time rather than a value.
// In a linear yoyo of 4 seconds, position 1 of an odd loop maps to 3. The clamp holds overshooting
// eases inside the timeline.
float TweenSystem::EasedPosition(const TweenSlot& s, int loop, float position) const {
    if (s.duration <= 0) return 0;
    float t = position / s.duration;
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return std::clamp(Evaluate(s.ease, t) * s.duration, 0.0f, s.duration);
}

// Puts a tween at a given loop and position, writes the value and fires callbacks by mode: Update
// fires them all, Goto only OnComplete, Silent none of this tween's own. The state is stored
// before any callback runs, so queries made from one see the new position.
bool TweenSystem::MoveTo(uint32_t index, int loop, float position, bool complete, Mode mode) {
    TweenSlot& s = At(index);
    if (s.kind == ValueKind::Sequence) return MoveSequence(index, loop, position, complete, mode);
    const int oldLoop = s.completedLoops;
    const bool wasComplete = s.complete;
    s.completedLoops = loop;
    s.position = position;
    s.complete = complete;
    s.touched = true;
    if (complete) s.playing = false;
    ApplyValue(s);
    if (mode == Mode::Update) {
        if (s.hasUpdate && !Fire(index, &TweenSlot::onUpdate)) return false;
        // Going from loop 0 to completion in loop 2 reports 3 ends: two loops left behind and the
        // last one. Moving back reports none.
        const int steps = std::max(0, loop - oldLoop) + (complete && !wasComplete ? 1 : 0);
        for (int i = 0; i < steps; ++i)
            if (!Fire(index, &TweenSlot::onStepComplete)) return false;
    }
    if (mode != Mode::Silent && complete && !wasComplete)
        if (!Fire(index, &TweenSlot::onComplete)) return false;
    return true;
}

// MoveTo for sequences. The children must see the whole path, not just its end, so crossed loops
// are played through one by one. Children are rewound directly rather than through the sequence,
// which leaves its stamp alone and keeps Render from taking this for outside control.
bool TweenSystem::MoveSequence(uint32_t index, int loop, float position, bool complete, Mode mode) {
    TweenSlot& s = At(index);
    const int oldLoop = s.completedLoops;
    const bool wasComplete = s.complete;
    const float from = EasedPosition(s, oldLoop, s.position);
    s.touched = true;
    if (complete) s.playing = false;
    if (loop == oldLoop) {
        s.position = position;
        s.complete = complete;
        if (!Render(index, from, EasedPosition(s, loop, position), mode)) return false;
    } else if (loop > oldLoop) {
        // First the old loop is finished, so that its remaining steps reach their ends and fire.
        // Going from loop 0 to 0.3 in loop 2 renders the rest of loop 0, all of loop 1, then loop
        // 2 up to 0.3.
        s.position = s.duration;
        if (!Render(index, from, EasedPosition(s, oldLoop, s.duration), mode)) return false;
        for (int l = oldLoop + 1; l <= loop; ++l) {
            if (mode == Mode::Update && !Fire(index, &TweenSlot::onStepComplete)) return false;
            // A yoyo loop begins where the previous one ended, so its children stay put; the other
            // types need them back at the start.
            if (s.loopType != LoopType::Yoyo) {
                for (size_t c = s.children.size(); c-- > 0;)
                    if (TweenSlot* child = Resolve(s.children[c].index, s.children[c].generation))
                        RewindSlot(*child, true);
            }
            s.completedLoops = l;
            const bool last = l == loop;
            s.position = last ? position : s.duration;
            s.complete = last && complete;
            if (!Render(index, EasedPosition(s, l, 0), EasedPosition(s, l, s.position), mode))
                return false;
        }
    } else {
        // Jumping to an earlier loop does not play the timeline backwards: the children are reset
        // and the target loop is rendered from 0.
        for (size_t c = s.children.size(); c-- > 0;)
            if (TweenSlot* child = Resolve(s.children[c].index, s.children[c].generation))
                RewindSlot(*child, true);
        s.completedLoops = loop;
        s.position = position;
        s.complete = complete;
        if (!Render(index, 0, EasedPosition(s, loop, position), mode)) return false;
    }
    s.completedLoops = loop;
    s.position = position;
    s.complete = complete;
    if (mode == Mode::Update) {
        if (s.hasUpdate && !Fire(index, &TweenSlot::onUpdate)) return false;
        if (complete && !wasComplete && !Fire(index, &TweenSlot::onStepComplete)) return false;
    }
    if (mode != Mode::Silent && complete && !wasComplete)
        if (!Fire(index, &TweenSlot::onComplete)) return false;
    return true;
}

// Moves the playhead from `from` to `to` and places the children accordingly, in the order they
// were added going forward and in reverse going back. Later steps thus write last going forward
// and earlier ones going back, which settles steps sharing a target.
bool TweenSystem::Render(uint32_t sequence, float from, float to, Mode mode) {
    TweenSlot& s = At(sequence);
    const uint32_t generation = s.generation, stamp = s.stamp;
    const size_t count = s.children.size();
    auto intact = [&] {
        return s.generation == generation && s.stamp == stamp && s.state == SlotState::Active;
    };
    // Nested steps run in their own mode: their callbacks are part of the timeline.
    const Mode childMode = mode == Mode::Silent ? Mode::Silent : Mode::Update;
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            // Copied, because a callback may add steps to this sequence and reallocate the list.
            const SequenceChild child = s.children[i];
            if (to < child.at) continue;
            // A step passed over in one jump is driven to its end, so its final value and
            // callbacks are not skipped. False from a child alone does not stop the others; only a
            // change to the sequence itself does.
            if (!DriveChild(child, std::min(to - child.at, child.span), childMode) && !intact())
                return false;
        }
    } else {
        for (size_t i = count; i-- > 0;) {
            const SequenceChild child = s.children[i];
            // A step not yet reached gets a negative local time here, on which DriveChild rewinds
            // it.
            if (!DriveChild(child, to - child.at, childMode) && !intact()) return false;
        }
    }
    return intact();
}

// Places one step at `local` seconds from its place on the timeline. Steps killed individually
// count as done. One whose linked owner died is killed here, since nested steps get no liveness
// check in Update, and the rest of the sequence goes on.
bool TweenSystem::DriveChild(const SequenceChild& child, float local, Mode mode) {
    TweenSlot* c = Resolve(child.index, child.generation);
    if (!c) return true;
    if (c->life && !c->life->alive) {
        KillSlot(child.index);
        return true;
    }
    if (local < c->delay) {  // before the step begins: back at its start if it had moved
        if (c->touched) RewindSlot(*c, true);
        return true;
    }
    Initialize(*c);
    if (!c->startFired) {
        c->startFired = true;
        if (mode != Mode::Silent && !Fire(child.index, &TweenSlot::onStart)) return false;
    }
    const float t = local - c->delay;
    const int loops = EffectiveLoops(*c);
    int loop = 0;
    float position = 0;
    bool complete = false;
    // With a delay of 0.5, duration 1 and 3 loops, local 2.75 leaves t at 2.25: loop 2, position
    // 0.25. A zero-length step meets this test as soon as it is reached, which is how callback
    // steps fire.
    if (t >= c->duration * static_cast<float>(loops)) {
        loop = loops - 1;
        position = c->duration;
        complete = true;
    } else if (c->duration > 0) {
        // The minimum guards against the division rounding up to one loop too many.
        loop = std::min(loops - 1, static_cast<int>(t / c->duration));
        position = t - static_cast<float>(loop) * c->duration;
    }
    // A step already in place is left alone, so a finished one does not keep writing over a later
    // step on the same target. `touched` is needed because a fresh step at position 0 looks the
    // same but has not been written yet.
    if (c->touched && c->completedLoops == loop && c->position == position &&
        c->complete == complete)
        return true;
    return MoveTo(child.index, loop, position, complete, mode);
}

// Computes the value from the stored loop and position alone, so calling it again gives the same
// result. A zero duration counts as the end. The eased `e` may leave the range 0 to 1, which is
// why the rotation uses the unclamped slerp.
void TweenSystem::ApplyValue(TweenSlot& s) {
    if (!s.accessor) return;
    float t = s.duration > 0 ? s.position / s.duration : 1;
    const bool backwards = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
    if (backwards) t = 1 - t;
    const float e = Evaluate(s.ease, t);
    // Whole changes already added by earlier loops: from 0 to 10, halfway through loop 2 with
    // linear ease, the value is 0 + 10 * 2.5 = 25.
    const float steps =
        s.loopType == LoopType::Incremental ? static_cast<float>(s.completedLoops) : 0;
    TweenValue v{};
    switch (s.kind) {
        case ValueKind::None:
        case ValueKind::Sequence:
            return;
        case ValueKind::Int: {
            // Doubles keep integers exact far beyond the 24 bits of a float.
            const double base = static_cast<double>(s.start.i) +
                                static_cast<double>(s.change.i) * static_cast<double>(steps);
            v.i = std::llround(base + static_cast<double>(s.change.i) * static_cast<double>(e));
            break;
        }
        case ValueKind::Quaternion:
            v = ValueTraits<Quaternion>::Pack(
                math::SlerpUnclamped(AsQuaternion(s.start), AsQuaternion(s.end), e));
            break;
        case ValueKind::Shake:
        case ValueKind::Punch: {
            const Vector3 base = ValueTraits<Vector3>::Unpack(s.start);
            const Vector3 amount = ValueTraits<Vector3>::Unpack(s.end);
            const int segments = ShakeCurve::Segments(s.duration, s.vibrato);
            const Vector3 offset =
                s.kind == ValueKind::Shake
                    ? ShakeCurve::Shake(e, segments, amount, s.randomness, s.fadeOut, s.seed)
                    : ShakeCurve::Punch(e, segments, amount, s.elasticity);
            v = ValueTraits<Vector3>::Pack(base + offset);
            break;
        }
        case ValueKind::Text:
            TextTyping::Compose(s.text, s.startText, s.endText, e, s.richText, s.scramble,
                                s.scrambleChars, s.seed);
            s.accessor->SetText(s.text);
            return;
        default:
            if (steps > 0) {
                for (int k = 0; k < 4; ++k) v.f[k] = s.start.f[k] + s.change.f[k] * (steps + e);
            } else {  // exact at both ends
                for (int k = 0; k < 4; ++k) v.f[k] = s.start.f[k] * (1 - e) + s.end.f[k] * e;
            }
            break;
    }
    s.accessor->Set(v);
}

// Returns a tween to its beginning without altering `playing`. Moving the stamp stops a walk that
// is in the middle of this tween. Callers decide afterwards whether it plays.
void TweenSystem::RewindSlot(TweenSlot& s, bool applyStart) {
    ++s.stamp;
    if (s.kind == ValueKind::Sequence) {
        // In reverse, so that the first step on a shared target has the last word: after x went 0
        // to 5, then 5 to 9, the second step writes 5 and the first then writes 0.
        for (size_t c = s.children.size(); c-- > 0;)
            if (TweenSlot* child = Resolve(s.children[c].index, s.children[c].generation))
                RewindSlot(*child, applyStart);
    }
    s.position = 0;
    s.completedLoops = 0;
    s.complete = false;
    // Must come after the position is reset and before `touched` is cleared. A tween that has not
    // moved writes nothing, so rewinding it leaves the target alone.
    if (applyStart && s.touched && s.initialized) ApplyValue(s);
    s.touched = false;
    s.startFired = false;
    s.delayLeft = s.delay;
}

// --- operations behind the handles ---------------------------------------------------------

void TweenSystem::KillSlot(uint32_t index) {
    // Makes the tween inert at once but leaves callbacks, accessor and children in place, because
    // a callback of this very tween may be running further up the stack. Reap clears them later. A
    // second kill finds the state changed and returns.
    TweenSlot& s = At(index);
    if (s.state != SlotState::Active) return;
    s.state = SlotState::Killed;
    ++s.generation;
    ++s.stamp;
    s.playing = false;
    if (s.life) s.life->Release();
    s.life = nullptr;
    pending_.push_back(index);
    --live_;
    if (s.kind == ValueKind::Sequence)
        for (const SequenceChild& child : s.children)
            if (Resolve(child.index, child.generation)) KillSlot(child.index);
}

// Jumps to the end in Goto mode, so OnComplete runs but OnUpdate and OnStepComplete of this tween
// do not. An endless root has no end and stays where it is, though thenKill still ends it. If
// OnComplete restarts a tween, MoveTo returns false and auto-kill spares it.
void TweenSystem::CompleteSlot(uint32_t index, bool thenKill) {
    TweenSlot& s = At(index);
    const uint32_t generation = s.generation;
    if (s.loops >= 0 || s.parent != kNoSlot) {
        Initialize(s);
        s.delayLeft = 0;
        const int loops = EffectiveLoops(s);
        if (!s.complete && MoveTo(index, loops - 1, s.duration, true, Mode::Goto) && s.complete &&
            s.autoKill && s.parent == kNoSlot)
            KillSlot(index);
    }
    // The generation shows whether auto-kill or a callback has already killed it.
    if (thenKill && s.generation == generation) KillSlot(index);
}

// Jumps along all loops: with duration 2 and 3 loops, 4.5 seconds is loop 2 at 0.5, and 6 or more
// completes. Negative times count as 0.
void TweenSystem::GotoSlot(uint32_t index, float seconds, bool andPlay) {
    TweenSlot& s = At(index);
    Initialize(s);
    ++s.stamp;
    s.delayLeft = 0;
    const int loops = EffectiveLoops(s);
    const float t = std::max(0.0f, seconds);
    int loop = 0;
    float position = 0;
    bool complete = false;
    if (s.duration <= 0 || (loops >= 0 && t >= s.duration * static_cast<float>(loops))) {
        loop = std::max(0, loops - 1);
        position = s.duration;
        complete = true;
    } else {
        loop = static_cast<int>(t / s.duration);
        position = t - static_cast<float>(loop) * s.duration;
    }
    const uint32_t stamp = s.stamp;
    if (!complete && s.complete) s.complete = false;
    // If a callback took control of the tween, its choice of play state wins over andPlay.
    if (!MoveTo(index, loop, position, complete, Mode::Goto) || s.stamp != stamp) return;
    s.playing = andPlay && !s.complete;
    if (s.complete && s.autoKill) KillSlot(index);
}

// The delay and play state are set after RewindSlot, which resets delayLeft to the full delay.
void TweenSystem::RestartSlot(uint32_t index, bool includeDelay) {
    TweenSlot& s = At(index);
    RewindSlot(s, true);
    s.delayLeft = includeDelay ? s.delay : 0;
    s.playing = true;
}

void TweenSystem::RewindRoot(uint32_t index) {
    TweenSlot& s = At(index);
    RewindSlot(s, true);
    s.playing = false;
}

// Swaps the ends: with the target at 3 and an end of 10, the tween starts at 10 and returns to 3;
// relative, it starts at 13. This reads the target now, so it must happen before Initialize has
// fixed the values.
void TweenSystem::FromSlot(uint32_t index, bool relative) {
    TweenSlot& s = At(index);
    if (s.initialized || !IsValueKind(s.kind) || s.kind == ValueKind::Shake ||
        s.kind == ValueKind::Punch || !s.accessor) {
        Log::Warning("tween: From applies to a value tween before it starts; ignored");
        return;
    }
    TweenValue current;
    s.accessor->Get(current);
    TweenValue from = s.end;
    if (relative || s.relative) {
        if (s.kind == ValueKind::Int) {
            from.i += current.i;
        } else if (s.kind == ValueKind::Quaternion) {
            from = ValueTraits<Quaternion>::Pack(AsQuaternion(current) * AsQuaternion(s.end));
        } else {
            for (int k = 0; k < 4; ++k) from.f[k] += current.f[k];
        }
    }
    s.relative = false;
    s.start = from;
    s.end = current;
    // Keeps Initialize from reading the start from the target again.
    s.startExplicit = true;
    s.accessor->Set(from);
}

// Replaces the held values and puts the play state back to the beginning. The kind must match
// because the fields of a TweenValue are read according to it; a plain vector is therefore refused
// for a shake.
void TweenSystem::ChangeSlot(uint32_t index, ValueKind kind, const TweenValue* start,
                             const TweenValue* end, float newDuration, bool snapStart) {
    TweenSlot& s = At(index);
    if (s.kind != kind) {
        Log::Warning("tween: a change of value with another type than the tween's; ignored");
        return;
    }
    if (start) s.start = *start;
    if (end) s.end = *end;
    if (snapStart && s.accessor) s.accessor->Get(s.start);
    if (start || snapStart) s.startExplicit = true;
    s.relative = false;
    if (newDuration >= 0) (s.speedBased ? s.speed : s.duration) = newDuration;
    // `change` and a speed-based duration depend on both ends and must be computed again. A tween
    // that has no start value yet skips this and reads it when it begins.
    if (s.startExplicit || s.initialized) {
        s.initialized = false;
        const bool explicitStart = s.startExplicit;
        s.startExplicit = true;  // keep the start we hold
        Initialize(s);
        s.startExplicit = explicitStart;
    }
    ++s.stamp;
    // A completed tween was not paused by anyone: it plays again from the beginning.
    if (s.complete && s.parent == kNoSlot) s.playing = true;
    s.position = 0;
    s.completedLoops = 0;
    s.complete = false;
    s.startFired = false;
    s.delayLeft = s.delay;
}

// Starts with `of` itself, so a sequence cannot be put into itself or into one of its own steps.
// Such a cycle would make the parent walks and the recursion over children endless.
bool TweenSystem::IsAncestor(uint32_t candidate, uint32_t of) const {
    for (uint32_t i = of; i != kNoSlot; i = At(i).parent)
        if (i == candidate) return true;
    return false;
}

// Nests a live tween. Place 1 puts it where the last step began, 2 at the given time, anything
// else at the end. In a sequence of 3 seconds, an appended step of 2 goes to 3 and makes it 5;
// joining one of 4 then also starts at 3 and makes it 7. A refused tween keeps its own play state
// and stays a root if it was one.
bool TweenSystem::AddChild(uint32_t sequence, uint32_t child, uint32_t childGeneration, int place,
                           float at) {
    TweenSlot& s = At(sequence);
    TweenSlot* c = Resolve(child, childGeneration);
    if (!c || c->parent != kNoSlot || IsAncestor(child, sequence) || c->startFired) {
        Log::Warning("tween: only a live tween that has not started can join a sequence");
        return false;
    }
    const float span = Span(*c);
    float where = s.duration;
    if (place == 1) where = s.lastInsert;
    if (place == 2) where = std::max(0.0f, at);
    c->parent = sequence;
    c->playing = false;
    s.children.push_back({where, span, child, childGeneration});
    s.lastInsert = where;
    s.duration = std::max(s.duration, where + span);
    return true;
}

// A nested step has its own `playing` cleared, so the outermost sequence answers for it.
bool TweenSystem::RootPlaying(uint32_t index) const {
    while (At(index).parent != kNoSlot) index = At(index).parent;
    const TweenSlot& root = At(index);
    return root.playing && !root.complete;
}

// --- by target -----------------------------------------------------------------------------

template <class Which>
int TweenSystem::EndEach(Which which, bool complete) {
    // Works over the slots present at the start; chunks added by callbacks are not visited. Each
    // state is tested when its turn comes, because ending one tween may already have killed
    // others.
    int count = 0;
    const auto n = static_cast<uint32_t>(capacity());
    for (uint32_t i = 0; i < n; ++i) {
        TweenSlot& s = At(i);
        if (s.state != SlotState::Active || !which(s)) continue;
        if (complete)
            CompleteSlot(i, true);
        else
            KillSlot(i);
        ++count;
    }
    return count;
}

// Tweens without a target hold null, so a null argument would otherwise match all of them. A
// matching step is also removed from inside a sequence, which plays on without it.
int TweenSystem::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return EndEach([target](const TweenSlot& s) { return s.target == target; }, complete);
}

int TweenSystem::Complete(const void* target) {
    if (!target) return 0;
    int count = 0;
    const auto n = static_cast<uint32_t>(capacity());
    for (uint32_t i = 0; i < n; ++i) {
        TweenSlot& s = At(i);
        if (s.state != SlotState::Active || s.target != target || s.complete) continue;
        CompleteSlot(i, false);
        ++count;
    }
    return count;
}

// Paused and completed tweens do not count. A step counts while its outermost sequence plays, even
// before its turn or after its end.
bool TweenSystem::IsTweening(const void* target) const {
    const auto n = static_cast<uint32_t>(capacity());
    for (uint32_t i = 0; i < n; ++i) {
        const TweenSlot& s = At(i);
        if (s.state == SlotState::Active && s.target == target && target && RootPlaying(i))
            return true;
    }
    return false;
}

int TweenSystem::KillAll(bool complete) {
    // Nested steps go with their sequence.
    return EndEach([](const TweenSlot& s) { return s.parent == kNoSlot; }, complete);
}

// --- handles -------------------------------------------------------------------------------

template <class Self>
TweenSlot* TweenControl<Self>::Slot() const {
    return system_ ? system_->Resolve(index_, generation_) : nullptr;
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return Slot() != nullptr;
}
template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    return Slot() && system_->RootPlaying(index_);
}
template <class Self>
bool TweenControl<Self>::IsComplete() const {
    const TweenSlot* s = Slot();
    return s && s->complete;
}
// For a speed-based tween the duration is only known once the tween is initialized; until then the
// field holds the speed.
template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    const TweenSlot* s = Slot();
    if (!s) return 0;
    if (!includeLoops) return s->duration;
    const int loops = system_->EffectiveLoops(*s);
    return loops < 0 ? -1.0f : s->duration * static_cast<float>(loops);
}
template <class Self>
float TweenControl<Self>::Elapsed(bool includeLoops) const {
    const TweenSlot* s = Slot();
    if (!s) return 0;
    return includeLoops ? static_cast<float>(s->completedLoops) * s->duration + s->position
                        : s->position;
}
// A completed tween rests in its last loop, with completedLoops one short of the total, hence the
// extra 1.
template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    const TweenSlot* s = Slot();
    return s ? s->completedLoops + (s->complete ? 1 : 0) : 0;
}

template <class Self>
Self TweenControl<Self>::SetEase(Ease ease) {
    if (TweenSlot* s = Slot()) s->ease = ease;
    return Me();
}
template <class Self>
Self TweenControl<Self>::SetLoops(int loops, LoopType type) {
    if (TweenSlot* s = Slot()) {
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return Me();
}
// The remaining wait is only replaced while the tween is still at its beginning; later the new
// delay applies from the next restart or rewind.
template <class Self>
Self TweenControl<Self>::SetDelay(float seconds) {
    if (TweenSlot* s = Slot()) {
        s->delay = std::max(0.0f, seconds);
        if (!s->startFired && s->position == 0 && s->completedLoops == 0) s->delayLeft = s->delay;
    }
    return Me();
}
template <class Self>
Self TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (TweenSlot* s = Slot()) s->autoKill = autoKill;
    return Me();
}
template <class Self>
Self TweenControl<Self>::SetTarget(const void* target) {
    if (TweenSlot* s = Slot()) s->target = target;
    return Me();
}
template <class Self>
Self TweenControl<Self>::SetLink(const Object& owner) {
    if (TweenSlot* s = Slot()) {
        // Acquired before the old token is released, so linking again to the same owner does not
        // let the count dip in between.
        owner.life()->Acquire();
        if (s->life) s->life->Release();
        s->life = owner.life();
    }
    return Me();
}
template <class Self>
Self TweenControl<Self>::SetUnscaled(bool unscaled) {
    if (TweenSlot* s = Slot()) s->unscaled = unscaled;
    return Me();
}
template <class Self>
Self TweenControl<Self>::OnStart(Callback callback) {
    if (TweenSlot* s = Slot()) s->onStart = std::move(callback);
    return Me();
}
template <class Self>
Self TweenControl<Self>::OnUpdate(Callback callback) {
    if (TweenSlot* s = Slot()) {
        s->onUpdate = std::move(callback);
        // Must follow onUpdate, because MoveTo looks only at this flag when deciding whether to
        // fire.
        s->hasUpdate = static_cast<bool>(s->onUpdate);
    }
    return Me();
}
template <class Self>
Self TweenControl<Self>::OnStepComplete(Callback callback) {
    if (TweenSlot* s = Slot()) s->onStepComplete = std::move(callback);
    return Me();
}
template <class Self>
Self TweenControl<Self>::OnComplete(Callback callback) {
    if (TweenSlot* s = Slot()) s->onComplete = std::move(callback);
    return Me();
}

// A completed tween does not play on from its end; it needs Restart, Goto or a change of values.
template <class Self>
Self TweenControl<Self>::Play() {
    TweenSlot* s = Slot();
    if (s && s->parent == kNoSlot && !s->complete) s->playing = true;
    return Me();
}
template <class Self>
Self TweenControl<Self>::Pause() {
    TweenSlot* s = Slot();
    if (s && s->parent == kNoSlot) s->playing = false;
    return Me();
}
template <class Self>
Self TweenControl<Self>::Restart(bool includeDelay) {
    TweenSlot* s = Slot();
    if (s && s->parent == kNoSlot) system_->RestartSlot(index_, includeDelay);
    return Me();
}
template <class Self>
Self TweenControl<Self>::Rewind() {
    TweenSlot* s = Slot();
    if (s && s->parent == kNoSlot) system_->RewindRoot(index_);
    return Me();
}
template <class Self>
Self TweenControl<Self>::Complete() {
    TweenSlot* s = Slot();
    if (s && s->parent == kNoSlot) system_->CompleteSlot(index_, false);
    return Me();
}
template <class Self>
Self TweenControl<Self>::Goto(float seconds, bool andPlay) {
    TweenSlot* s = Slot();
    if (s && s->parent == kNoSlot) system_->GotoSlot(index_, seconds, andPlay);
    return Me();
}
// Unlike the play controls, this also works on a step nested in a sequence.
template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    if (!Slot()) return;
    if (complete)
        system_->CompleteSlot(index_, true);
    else
        system_->KillSlot(index_);
}

// The member templates are defined in this source file, so other files link against these two
// instantiations. A further handle type needs its own line here.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

// Ignored once initialized, because the duration has then already been worked out from the
// distance.
Tween Tween::SetSpeedBased(bool speedBased) {
    if (TweenSlot* s = Slot(); s && !s->initialized) {
        s->speedBased = speedBased;
        s->speed = s->duration;
    }
    return *this;
}
Tween Tween::SetRelative(bool relative) {
    if (TweenSlot* s = Slot(); s && !s->initialized) s->relative = relative;
    return *this;
}
Tween Tween::From(bool relative) {
    if (Slot()) system_->FromSlot(index_, relative);
    return *this;
}
Tween Tween::ChangeRaw(ValueKind kind, const TweenValue* start, const TweenValue* end,
                       float newDuration, bool snapStart) {
    if (Slot()) system_->ChangeSlot(index_, kind, start, end, newDuration, snapStart);
    return *this;
}
// The position is kept in seconds, not as a fraction: 1 second into 2 is halfway, and after a
// change to 4 only a quarter. Shortening clamps it to the new end.
Tween Tween::ChangeDuration(float duration) {
    if (TweenSlot* s = Slot()) {
        s->duration = std::max(0.0f, duration);
        s->position = std::min(s->position, s->duration);
    }
    return *this;
}

// An index only means something within its own pool, so a handle from another system would name an
// unrelated slot here.
Sequence Sequence::Add(Place place, float at, TweenSystem* system, uint32_t index,
                       uint32_t generation) {
    if (!Slot()) return *this;
    if (system != system_) {
        Log::Warning("tween: a sequence can only hold tweens of its own system");
        return *this;
    }
    system_->AddChild(index_, index, generation, static_cast<int>(place), at);
    return *this;
}
Sequence Sequence::Append(const Tween& t) {
    return Add(Place::Append, 0, t.system_, t.index_, t.generation_);
}
Sequence Sequence::Append(const Sequence& q) {
    return Add(Place::Append, 0, q.system_, q.index_, q.generation_);
}
Sequence Sequence::Join(const Tween& t) {
    return Add(Place::Join, 0, t.system_, t.index_, t.generation_);
}
Sequence Sequence::Join(const Sequence& q) {
    return Add(Place::Join, 0, q.system_, q.index_, q.generation_);
}
Sequence Sequence::Insert(float at, const Tween& t) {
    return Add(Place::Insert, at, t.system_, t.index_, t.generation_);
}
Sequence Sequence::Insert(float at, const Sequence& q) {
    return Add(Place::Insert, at, q.system_, q.index_, q.generation_);
}
// The gap has no child, only length. A Join after it starts together with the gap, while an Append
// starts behind it.
Sequence Sequence::AppendInterval(float seconds) {
    if (TweenSlot* s = Slot()) {
        s->lastInsert = s->duration;
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}
// Shifts the steps and the Join position together, so their spacing is unchanged.
Sequence Sequence::PrependInterval(float seconds) {
    if (TweenSlot* s = Slot()) {
        const float d = std::max(0.0f, seconds);
        for (SequenceChild& child : s->children) child.at += d;
        s->lastInsert += d;
        s->duration += d;
    }
    return *this;
}
// The call becomes a zero-length step, which does not lengthen the sequence. The slot is tested
// first because a DelayedCall made for a dead sequence would stay a root and fire on its own.
Sequence Sequence::AppendCallback(Callback callback) {
    if (!Slot()) return *this;
    const Tween step = system_->DelayedCall(0, std::move(callback));
    return Add(Place::Append, 0, system_, step.index_, step.generation_);
}
Sequence Sequence::InsertCallback(float at, Callback callback) {
    if (!Slot()) return *this;
    const Tween step = system_->DelayedCall(0, std::move(callback));
    return Add(Place::Insert, at, system_, step.index_, step.generation_);
}

}  // namespace engine::tween
