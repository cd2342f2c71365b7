#pragma once
// Sounds through SDL_mixer: the default audio device at 44.1 kHz, stereo, 32-bit float; the
// game's clips (mono, SoundSynth::kSampleRate) are copied to the device's layout once, at
// construction. One-shots share the free channels; each loop gets one of kLoopChannels
// channels reserved for loops. A limiter on the finished mix keeps it 1 dB below full scale.
//
// SDL_mixer itself is loaded here (SdlMixerLibrary), not with the program. Without it (not
// installed, or not the mixer) the backend logs one warning naming the library and stays
// silent. Without an audio device (none present, SDL's audio cannot start, or the device
// refuses the format) it logs one info line and stays silent. Every call is then a no-op. SDL's
// dummy driver opens and takes every call, silently, after one info line too.
// Mixer calls happen on the main thread only; the limiter runs on SDL's audio thread.
#include <string>
#include <vector>

#include "engine/services/SdlMixerLibrary.h"
#include "engine/services/SoundBackend.h"
#include "engine/services/SoundLimiter.h"

namespace engine {

class SdlMixerSound : public SoundBackend {
  public:
    static constexpr int kChannels = 24;
    static constexpr int kLoopChannels = 4;

    // clips[id] is the sound `id`; an empty clip stays silent. `library`: the mixer's file.
    explicit SdlMixerSound(const std::vector<std::vector<float>>& clips,
                           const std::string& library = SdlMixerLibrary::kName);
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    bool open() const { return open_; }

    void Play(SoundId id) override;
    void SetLooping(SoundId id, bool playing) override;
    void StopAll() override;

  private:
    static void LimitMix(void* self, unsigned char* stream, int bytes);
    Mix_Chunk* ChunkOf(SoundId id) const;

    bool open_ = false;
    SdlMixerLibrary mix_;                     // set once open
    std::vector<std::vector<float>> stereo_;  // the chunks' samples; owned here
    std::vector<Mix_Chunk*> chunks_;          // index = id; nullptr for an empty clip
    int loopSound_[kLoopChannels];            // the sound on each loop channel, -1: none
    SoundLimiter limiter_;
};

}  // namespace engine
