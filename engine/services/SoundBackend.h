#pragma once
// Where sounds go: the SDL mixer (SdlMixerSound) or a recorder (RecordingSound). A sound is a
// small number given by the game: the index of its clip in the bank the backend was made with.
#include <cstdint>

namespace engine {

using SoundId = std::uint8_t;

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Starts the sound once, on a free channel; dropped when every channel is busy.
    virtual void Play(SoundId id) = 0;
    // Starts the sound repeating on a channel of its own, or stops it.
    virtual void SetLooping(SoundId id, bool playing) = 0;
    // Stops every sound, the loops included.
    virtual void StopAll() = 0;
};

}  // namespace engine
