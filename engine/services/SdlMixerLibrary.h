#pragma once
// SDL_mixer, loaded when a mixer first opens instead of with the program. Linked in, the mixer
// brings some twenty libraries (its decoders, fluidsynth and the glib under it, jack, ...) that
// every run would map and relocate before its first frame, muted runs included.
//
// The functions are SDL_mixer's own, taken from the library under `name`; the library stays
// loaded to the end of the process (the audio thread it starts may outlive any one mixer).
#include <cstdint>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace engine {

struct SdlMixerLibrary {
    static constexpr const char* kName = "libSDL2_mixer-2.0.so.0";

    // None, with the loader's reason in `error`, when the library or one of its functions is
    // missing.
    static std::optional<SdlMixerLibrary> Load(const std::string& name, std::string& error);

    int (*OpenAudioDevice)(int frequency, std::uint16_t format, int channels, int chunkSize,
                           const char* device, int allowedChanges) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    int (*ReserveChannels)(int count) = nullptr;
    Mix_Chunk* (*QuickLoadRaw)(std::uint8_t* samples, std::uint32_t bytes) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    void (*SetPostMix)(void (*mix)(void* data, std::uint8_t* stream, int bytes),
                       void* data) = nullptr;
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int (*FadeOutChannel)(int channel, int ms) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
};

}  // namespace engine
