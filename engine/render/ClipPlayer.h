#pragma once
// Plays one clip at a time from its start: the state an Animator keeps between frames. Starting
// a clip while another plays cuts over at once; at the end the last pose holds.
#include "engine/render/AnimationClip.h"

namespace engine {

class ClipPlayer {
  public:
    void Play(const AnimationClip& clip);
    void Stop() { clip_ = nullptr; }
    // Advances by `dt` seconds and writes the pose reached; false when nothing is playing (the
    // pose is left alone). The step that reaches the clip's end still writes its last pose.
    bool Step(float dt, AnimationClip::Pose& pose);

    bool isPlaying() const { return clip_ != nullptr; }
    const AnimationClip* clip() const { return clip_; }
    float time() const { return time_; }

  private:
    const AnimationClip* clip_ = nullptr;  // owned by the animator; must outlive playing
    float time_ = 0;
};

}  // namespace engine
