/*
 * Holds a borrowed clip and a running time, which Play resets and Step advances, samples and ends.
 */
#include "engine/render/ClipPlayer.h"

namespace engine {

void ClipPlayer::Play(const AnimationClip& clip) {
    clip_ = &clip;
    time_ = 0;
}

bool ClipPlayer::Step(float dt, AnimationClip::Pose& pose) {
    if (!clip_) return false;
    time_ += dt;
    clip_->Sample(time_, pose);
    if (time_ >= clip_->length()) clip_ = nullptr;
    return true;
}

}  // namespace engine
