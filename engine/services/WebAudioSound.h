#pragma once
// Sounds through the page's Web Audio (web build only): the game's clips (mono,
// SoundSynth::kSampleRate) become audio buffers once, at construction; one-shots share up to
// kVoices playing sources, dropped beyond; each loop plays on a source of its own and fades out
// when stopped. A compressor set as a limiter keeps the mix 1 dB below full scale, as on the
// desktop. Browsers start audio only after the player touches the page: the context resumes
// on the first touch, click or key.
//
// A browser without Web Audio gets one info line and silence; every call is then a no-op.
#include <vector>

#include "engine/services/SoundBackend.h"

namespace engine {

class WebAudioSound : public SoundBackend {
  public:
    static constexpr int kVoices = 20;

    // clips[id] is the sound `id`; an empty clip stays silent.
    explicit WebAudioSound(const std::vector<std::vector<float>>& clips);
    ~WebAudioSound() override;
    WebAudioSound(const WebAudioSound&) = delete;
    WebAudioSound& operator=(const WebAudioSound&) = delete;

    bool open() const { return open_; }

    void Play(SoundId id) override;
    void SetLooping(SoundId id, bool playing) override;
    void StopAll() override;

  private:
    bool open_ = false;
};

}  // namespace engine
