/*
 * Scales each frame by one gain shared by its channels, which keeps the stereo balance; gain_
 * carries over between calls, so buffer borders are not heard.
 */
#include "engine/services/SoundLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundLimiter::SoundLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(ceiling),
      recovery_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void SoundLimiter::Process(float* samples, size_t frames, int channels) {
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<size_t>(channels);
        float loudest = 0;
        for (int c = 0; c < channels; ++c) loudest = std::max(loudest, std::abs(frame[c]));
        gain_ += recovery_ * (1.0f - gain_);
        // With a ceiling of 0.891, a peak of 1.782 at gain 1 sets the gain to 0.5. Recovery comes
        // before this test, so it cannot lift a sample past the ceiling.
        if (loudest * gain_ > ceiling_) gain_ = ceiling_ / loudest;
        for (int c = 0; c < channels; ++c) frame[c] *= gain_;
    }
}

}  // namespace engine
