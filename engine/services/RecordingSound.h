#pragma once
// A sound backend that keeps what it is asked to play, for headless runs and tests: the
// sounds started in the latest frame that started any (with that frame's number), a count per
// sound since the start, and the loops playing. It allocates nothing once the latest frame's
// list has grown to its busiest size.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Sound.h"

namespace engine {

class RecordingSound : public SoundBackend {
  public:
    RecordingSound() { latest_.reserve(Sound::kMaxSounds); }

    void Play(SoundId id) override {
        const uint64_t frame = Time::frameCount();
        if (frame != latestFrame_) latest_.clear();
        latestFrame_ = frame;
        latest_.push_back(id);
        if (id < Sound::kMaxSounds) ++counts_[id];
    }
    void SetLooping(SoundId id, bool playing) override {
        if (id < Sound::kMaxSounds) loops_[id] = playing;
    }
    void StopAll() override { loops_.fill(false); }

    // The sounds started in frame `frame`, in order; empty when that frame started none.
    const std::vector<SoundId>& StartedIn(uint64_t frame) const {
        return frame == latestFrame_ ? latest_ : none_;
    }
    int count(SoundId id) const { return id < Sound::kMaxSounds ? counts_[id] : 0; }
    bool looping(SoundId id) const { return id < Sound::kMaxSounds && loops_[id]; }
    void Clear() {
        latest_.clear();
        counts_.fill(0);
    }

  private:
    std::vector<SoundId> latest_;
    const std::vector<SoundId> none_;
    uint64_t latestFrame_ = UINT64_MAX;
    std::array<int, Sound::kMaxSounds> counts_{};
    std::array<bool, Sound::kMaxSounds> loops_{};
};

}  // namespace engine
