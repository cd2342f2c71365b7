#pragma once
// Keeps the mix under a ceiling however many sounds overlap: the gain drops at once to what
// the loudest sample of a frame (all channels together) needs, and recovers smoothly. No
// sample it returns is above the ceiling. It runs on the audio thread, inside the mixer's
// callback: it allocates nothing and touches only its own state.
#include <cstddef>

namespace engine {

class SoundLimiter {
  public:
    // ceiling: linear amplitude; releaseSeconds: time for the gain to recover by 1/e.
    SoundLimiter(float ceiling, float releaseSeconds, int sampleRate);

    // Interleaved samples, `channels` per frame, limited in place.
    void Process(float* samples, size_t frames, int channels);

    float gain() const { return gain_; }

  private:
    float ceiling_;
    float recovery_;  // per sample, toward a gain of 1
    float gain_ = 1;
};

}  // namespace engine
