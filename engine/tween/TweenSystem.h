#pragma once
// The tween system: the pool of tweens and sequences of one scene and their update, once a
// frame at step 7 ("tweens"), by the scene's scaled delta (or the unscaled one for tweens
// marked unscaled). A system made without a scene is stepped by hand with Update (tests).
//
// Lifetimes:
// - A tween plays from its creation, starts after its delay on the next update, and is
//   killed when it completes unless it is kept (SetAutoKill(false)).
// - A tween linked to an Object (every transform shortcut is linked to its scene object) is
//   killed silently, without callbacks, once that object reads destroyed; its setter never
//   runs again.
// - Killed slots go back to the pool at the end of an update; handles to them are inert at
//   once. Pools grow by chunks and never shrink, so a warm game allocates nothing.
// Callbacks may create, change and kill tweens (their own included); a tween created during
// an update starts moving on the next one.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace engine {
class Scene;
}

namespace engine::tween {

class TweenSystem : public FrameSystem {
  public:
    TweenSystem();                       // stepped by hand
    explicit TweenSystem(Scene& scene);  // the scene's (Scene::GetSystem)
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem& Of(Scene& scene);
    // The current scene's system; without a scene, a process-wide one stepped by hand.
    static TweenSystem& Current();

    void UpdateTweens() override;
    void Update(float deltaTime, float unscaledDeltaTime);
    void Update(float deltaTime) { Update(deltaTime, deltaTime); }

    // --- creation -----------------------------------------------------------------------------
    // A tween of any value type through a getter (T()) and a setter (void(T)), from the value
    // the getter reads when the tween starts to `end`, over `duration` seconds. `owner` links
    // the tween's life to that object (may be none).
    template <TweenableValue T, class Getter, class Setter>
    Tween To(Getter getter, Setter setter, T end, float duration, const Object* owner = nullptr) {
        const uint32_t i = Allocate(ValueTraits<T>::kind, duration, owner);
        detail::TweenSlot& s = At(i);
        s.EmplaceAccessor<ValueAccessor<T, Getter, Setter>>(std::move(getter), std::move(setter));
        s.end = ValueTraits<T>::Pack(end);
        return Tween(this, i, s.generation);
    }

    // Types the text from the getter's current content into `end` (see TextTyping). The
    // setter takes const std::string&. Linear ease by default.
    template <class Getter, class Setter>
    Tween ToText(Getter getter, Setter setter, std::string_view end, float duration,
                 bool richText = true, ScrambleMode scramble = ScrambleMode::None,
                 std::string_view scrambleChars = {}, const Object* owner = nullptr) {
        const uint32_t i = Allocate(ValueKind::Text, duration, owner);
        detail::TweenSlot& s = At(i);
        s.EmplaceAccessor<TextAccessor<Getter, Setter>>(std::move(getter), std::move(setter));
        SetupText(s, end, richText, scramble, scrambleChars);
        return Tween(this, i, s.generation);
    }

    // A shake of a Vector3 around the value read at the start (see ShakeCurve); it ends on
    // that value. Linear ease by default.
    template <class Getter, class Setter>
    Tween Shake(Getter getter, Setter setter, float duration, Vector3 strength, float vibrato = 10,
                float randomness = 90, bool fadeOut = true, const Object* owner = nullptr) {
        const uint32_t i = Allocate(ValueKind::Shake, duration, owner);
        detail::TweenSlot& s = At(i);
        s.EmplaceAccessor<ValueAccessor<Vector3, Getter, Setter>>(std::move(getter),
                                                                  std::move(setter));
        SetupShake(s, strength, vibrato, randomness, fadeOut, 1);
        return Tween(this, i, s.generation);
    }

    // A punch of a Vector3 from the value read at the start, towards start + punch and back,
    // ending on the start value. Linear ease by default.
    template <class Getter, class Setter>
    Tween Punch(Getter getter, Setter setter, Vector3 punch, float duration, float vibrato = 10,
                float elasticity = 1, const Object* owner = nullptr) {
        const uint32_t i = Allocate(ValueKind::Punch, duration, owner);
        detail::TweenSlot& s = At(i);
        s.EmplaceAccessor<ValueAccessor<Vector3, Getter, Setter>>(std::move(getter),
                                                                  std::move(setter));
        SetupShake(s, punch, vibrato, 0, true, elasticity);
        return Tween(this, i, s.generation);
    }

    Sequence NewSequence();
    // A callback after `delay` seconds, as a tween (killable, pausable, linkable).
    Tween DelayedCall(float delay, Callback callback, const Object* owner = nullptr);

    // --- by target ----------------------------------------------------------------------------
    // Every tween whose target is `target`, nested ones included; returns how many.
    // Without `complete` the values stay where they are and OnComplete does not run.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    bool IsTweening(const void* target) const;
    int KillAll(bool complete = false);

    // --- settings and figures -----------------------------------------------------------------
    // The ease of new tweens (sequences, texts, shakes and punches start linear instead).
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    void Reserve(size_t tweens);
    size_t liveCount() const { return live_; }  // tweens and sequence steps not yet killed
    size_t capacity() const { return chunks_.size() * kChunk; }

  private:
    template <class>
    friend class TweenControl;
    friend class Tween;
    friend class Sequence;

    static constexpr uint32_t kChunk = 256;
    struct Chunk {
        detail::TweenSlot slots[kChunk];
    };
    enum class Mode { Update, Goto, Silent };

    detail::TweenSlot& At(uint32_t index) const {
        return chunks_[index / kChunk]->slots[index % kChunk];
    }
    detail::TweenSlot* Resolve(uint32_t index, uint32_t generation) const;
    uint32_t Allocate(ValueKind kind, float duration, const Object* owner);
    void Grow();
    void Reap();
    void SetupText(detail::TweenSlot& s, std::string_view end, bool richText, ScrambleMode mode,
                   std::string_view chars);
    void SetupShake(detail::TweenSlot& s, Vector3 amount, float vibrato, float randomness,
                    bool fadeOut, float elasticity);

    // The walk.
    bool Advance(uint32_t index, float dt);
    void Initialize(detail::TweenSlot& s);
    void RefreshLayout(detail::TweenSlot& sequence);
    bool MoveTo(uint32_t index, int loop, float position, bool complete, Mode mode);
    bool MoveSequence(uint32_t index, int loop, float position, bool complete, Mode mode);
    bool Render(uint32_t sequence, float from, float to, Mode mode);
    bool DriveChild(const detail::SequenceChild& child, float local, Mode mode);
    void ApplyValue(detail::TweenSlot& s);
    void RewindSlot(detail::TweenSlot& s, bool applyStart);
    bool Fire(uint32_t index, Callback detail::TweenSlot::*which);
    float EasedPosition(const detail::TweenSlot& s, int loop, float position) const;
    int EffectiveLoops(const detail::TweenSlot& s) const;
    float Span(detail::TweenSlot& s);

    // Operations behind the handles.
    // Kills (or completes, then kills) every active slot `which` accepts; returns how many.
    template <class Which>
    int EndEach(Which which, bool complete);
    void KillSlot(uint32_t index);
    void CompleteSlot(uint32_t index, bool thenKill);
    void GotoSlot(uint32_t index, float seconds, bool andPlay);
    void RestartSlot(uint32_t index, bool includeDelay);
    void RewindRoot(uint32_t index);
    void FromSlot(uint32_t index, bool relative);
    void ChangeSlot(uint32_t index, ValueKind kind, const TweenValue* start, const TweenValue* end,
                    float newDuration, bool snapStart);
    bool AddChild(uint32_t sequence, uint32_t child, uint32_t childGeneration, int place, float at);
    bool IsAncestor(uint32_t candidate, uint32_t of) const;
    bool RootPlaying(uint32_t index) const;

    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> free_;     // slots ready for reuse, most recent last
    std::vector<uint32_t> active_;   // roots in creation order (may hold stale entries)
    std::vector<uint32_t> pending_;  // killed, returned to the pool once off the list
    size_t live_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
    bool updating_ = false;
};

}  // namespace engine::tween
