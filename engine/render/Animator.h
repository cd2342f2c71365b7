#pragma once
// Plays short clips on named triggers: SetTrigger("GenerateCoin") starts that trigger's clip
// from its beginning (cutting over any clip playing). Clips key the object's local position,
// scale and rotation and its colour; the colour goes to the object's world text, sprite
// renderer or mesh renderer (its own material instance). Poses are applied at step 7 of the
// frame on scaled time, so a trigger set during Update shows its first pose that same frame.
// A trigger without a clip is ignored.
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
    // Forgets a trigger set this frame that has not started yet.
    void ResetTrigger(std::string_view trigger);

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

    std::vector<std::pair<std::string, AnimationClip>> clips_;
    ClipPlayer player_;
    int pending_ = -1;  // index of a clip triggered and not yet started
    int current_ = -1;
    int playCount_ = 0;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
