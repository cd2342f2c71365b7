/*
 * Plays the game's clips through a mixer library loaded at run time. The constructor loads the
 * library, starts SDL audio, opens the device, builds one stereo chunk per clip and installs the
 * limiter; a failure on the way leaves open_ false, which turns the later calls and the destructor
 * into no-ops. One-shots go to whichever unreserved channel is free, while loopSound_ records
 * which sound holds each loop channel. The finished mix passes through LimitMix on the audio
 * thread.
 */
#include "engine/services/SdlMixerSound.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/SoundSynth.h"

namespace engine {

namespace {
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
// Decibels to linear amplitude: 10^(-1/20) is about 0.891.
constexpr float kCeiling = 0.891f;   // -1 dBFS
constexpr float kLimiterRelease = 0.08f;
constexpr int kLoopFadeMs = 60;  // a loop stops without a click

void Silent(const std::string& why) {
    Log::Info("sound: no audio device (" + why + "); the game runs silent");
}
}  // namespace

SdlMixerSound::SdlMixerSound(const std::vector<std::vector<float>>& clips,
                             const std::string& library)
    : limiter_(kCeiling, kLimiterRelease, SoundSynth::kSampleRate) {
    // Done before the early returns so the table is valid even when the backend stays silent.
    std::fill(std::begin(loopSound_), std::end(loopSound_), -1);
    std::string error;
    const std::optional<SdlMixerLibrary> mixer = SdlMixerLibrary::Load(library, error);
    if (!mixer) {
        Log::Warning("sound: cannot load SDL_mixer (" + error + "); the game runs silent");
        return;
    }
    mix_ = *mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Silent(SDL_GetError());
        return;
    }
    // No changes allowed: SDL converts to the device itself, so the chunks below can be
    // handed over in exactly this layout.
    if (mix_.OpenAudioDevice(SoundSynth::kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr,
                             0) != 0) {
        // The error text is read before the subsystem is shut down. The shutdown has to happen
        // here because the destructor skips its own when open_ is false.
        Silent(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The dummy driver opens like a device and plays into nothing: say so, as for no device.
    if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string(driver) == "dummy")
        Log::Info("sound: SDL's dummy audio driver plays nothing; the game runs silent");
    mix_.AllocateChannels(kChannels);
    // With 24 channels and 4 reserved, 20 remain for one-shots.
    mix_.ReserveChannels(kLoopChannels);  // channels 0 .. kLoopChannels-1 never take one-shots

    // Sized once, up front: the chunks keep raw pointers into these inner vectors, so their
    // samples must not move or be freed while a chunk is in use.
    stereo_.resize(clips.size());
    chunks_.assign(clips.size(), nullptr);
    for (size_t id = 0; id < clips.size(); ++id) {
        if (clips[id].empty()) continue;
        std::vector<float>& out = stereo_[id];
        out.reserve(clips[id].size() * kStereo);
        // Writes each mono sample twice, left and right: {0.1, 0.2} becomes {0.1, 0.1, 0.2, 0.2}.
        for (float s : clips[id]) out.insert(out.end(), kStereo, s);
        chunks_[id] = mix_.QuickLoadRaw(reinterpret_cast<Uint8*>(out.data()),
                                        static_cast<Uint32>(out.size() * sizeof(float)));
    }
    mix_.SetPostMix(&SdlMixerSound::LimitMix, this);
}

SdlMixerSound::~SdlMixerSound() {
    if (!open_) return;
    // Order matters: playback stops before the chunks are freed, and the callback is removed
    // before the limiter it points to is destroyed. The samples go last, with the members.
    mix_.HaltChannel(-1);
    mix_.SetPostMix(nullptr, nullptr);
    for (Mix_Chunk* chunk : chunks_)
        if (chunk) mix_.FreeChunk(chunk);  // frees the chunk, not the samples it points to
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerSound::LimitMix(void* self, unsigned char* stream, int bytes) {
    auto* sound = static_cast<SdlMixerSound*>(self);
    // A frame is two 4-byte floats, so 8192 bytes are 1024 frames.
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * kStereo);
    sound->limiter_.Process(reinterpret_cast<float*>(stream), frames, kStereo);
}

// Null covers a closed backend, an id past the bank and an empty clip, so callers need one test.
Mix_Chunk* SdlMixerSound::ChunkOf(SoundId id) const {
    return open_ && id < chunks_.size() ? chunks_[id] : nullptr;
}

void SdlMixerSound::Play(SoundId id) {
    // Channel -1 asks for the first free unreserved channel, and 0 means no repeats.
    if (Mix_Chunk* chunk = ChunkOf(id)) mix_.PlayChannel(-1, chunk, 0);
}

void SdlMixerSound::SetLooping(SoundId id, bool playing) {
    Mix_Chunk* chunk = ChunkOf(id);
    if (!chunk) return;
    // Ids are unsigned bytes, so none can match the -1 that marks a free slot.
    int* channel = std::find(std::begin(loopSound_), std::end(loopSound_), id);
    const bool found = channel != std::end(loopSound_);
    if (playing && !found) {
        channel = std::find(std::begin(loopSound_), std::end(loopSound_), -1);
        if (channel == std::end(loopSound_)) return;  // every loop channel is taken
        *channel = id;
        // The slot's index is the mixer channel number, which works because the reserved channels
        // are the first ones. Here -1 repeats without end.
        mix_.PlayChannel(static_cast<int>(channel - loopSound_), chunk, -1);
    } else if (!playing && found) {
        mix_.FadeOutChannel(static_cast<int>(channel - loopSound_), kLoopFadeMs);
        *channel = -1;
    }
}

void SdlMixerSound::StopAll() {
    if (!open_) return;
    mix_.HaltChannel(-1);
    // Forgetting the loops lets a later SetLooping start them again instead of finding them
    // already playing.
    std::fill(std::begin(loopSound_), std::end(loopSound_), -1);
}

}  // namespace engine
