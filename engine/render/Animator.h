#pragma once
// Plays short clips on named triggers: SetTrigger("GenerateCoin") starts that trigger's clip
// from its beginning (cutting over any clip playing). Clips key the object's local position,
// scale and rotation and its colour; the colour goes to the object's world text, sprite
// renderer or mesh renderer (its own material instance). Poses are applied at step 7 of the
// frame on scaled time, so a trigger set during Update shows its first pose that same frame.
// A trigger without a clip is ignored.
//
// Float parameters ("Speed") are values the animator keeps for whoever drives or reads the
// animation; a parameter never set reads 0. Names or their ids (StringToHash, the same number
// for the same name in every run) address triggers and parameters alike, so a caller may look a
// name up once. Setting a known parameter allocates nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ClipPlayer.h"

namespace engine {

class RenderSystem;

class Animator : public Component {
  public:
    ~Animator() override;

    // Binds `clip` to `trigger`, replacing an earlier binding.
    void SetClip(std::string trigger, AnimationClip clip);
    bool HasTrigger(std::string_view trigger) const;
    void SetTrigger(std::string_view trigger);
    void SetTrigger(int id);
    // Forgets a trigger set this frame that has not started yet.
    void ResetTrigger(std::string_view trigger);

    static int StringToHash(std::string_view name);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;

    bool isPlaying() const { return player_.isPlaying() || pending_ >= 0; }
    // The trigger whose clip played last, empty before any.
    std::string_view currentTrigger() const;
    // How many clips have started since creation; triggers set more than once before the
    // frame's animation step start one clip.
    int playCount() const { return playCount_; }

    // Called by the RenderSystem each frame.
    void Advance(float dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Leave();
    void Apply(const AnimationClip::Pose& pose);

    struct TriggerClip {
        std::string trigger;
        int id;
        AnimationClip clip;
    };
    struct FloatParameter {
        int id;
        float value;
    };

    std::vector<TriggerClip> clips_;
    std::vector<FloatParameter> floats_;
    ClipPlayer player_;
    int pending_ = -1;  // index of a clip triggered and not yet started
    int current_ = -1;
    int playCount_ = 0;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
