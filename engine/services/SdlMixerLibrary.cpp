/*
 * Fills a table of mixer function pointers at run time. Load opens the shared library, then has
 * Take look up one symbol after another and store each in its field. The caller gets either a
 * complete table or nullopt with the reason in `error`. On success the handle stays open, so
 * copies of the table remain valid.
 */
#include "engine/services/SdlMixerLibrary.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <type_traits>

namespace engine {

namespace {

// Each pointer has exactly the type of the mixer's function (only named here, never referenced:
// the program must not need the library to link).
template <class Function, class Pointer>
bool Take(void* library, const char* symbol, Pointer& out, std::string& error) {
    // The cast below would accept a field of the wrong signature, and calls through it would then
    // be undefined; this check stops the build instead.
    static_assert(std::is_same_v<Pointer, Function>, "the mixer's function has another type");
    out = reinterpret_cast<Pointer>(dlsym(library, symbol));
    if (!out) error = std::string("no ") + symbol + " in it";
    return out != nullptr;
}

}  // namespace

std::optional<SdlMixerLibrary> SdlMixerLibrary::Load(const std::string& name, std::string& error) {
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails this call
    // and not a later one in mid-game.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : "cannot load " + name;
        return std::nullopt;
    }
    SdlMixerLibrary m;
    // The chain stops at the first missing symbol, so `error` names that one.
    const bool complete =
        Take<decltype(&Mix_OpenAudioDevice)>(library, "Mix_OpenAudioDevice", m.OpenAudioDevice,
                                             error) &&
        Take<decltype(&Mix_CloseAudio)>(library, "Mix_CloseAudio", m.CloseAudio, error) &&
        Take<decltype(&Mix_AllocateChannels)>(library, "Mix_AllocateChannels", m.AllocateChannels,
                                              error) &&
        Take<decltype(&Mix_ReserveChannels)>(library, "Mix_ReserveChannels", m.ReserveChannels,
                                             error) &&
        Take<decltype(&Mix_QuickLoad_RAW)>(library, "Mix_QuickLoad_RAW", m.QuickLoadRaw, error) &&
        Take<decltype(&Mix_FreeChunk)>(library, "Mix_FreeChunk", m.FreeChunk, error) &&
        Take<decltype(&Mix_SetPostMix)>(library, "Mix_SetPostMix", m.SetPostMix, error) &&
        Take<decltype(&Mix_PlayChannel)>(library, "Mix_PlayChannel", m.PlayChannel, error) &&
        Take<decltype(&Mix_FadeOutChannel)>(library, "Mix_FadeOutChannel", m.FadeOutChannel,
                                            error) &&
        Take<decltype(&Mix_HaltChannel)>(library, "Mix_HaltChannel", m.HaltChannel, error);
    if (!complete) {
        // Take names only the symbol, so the library goes in front, as in "<name>: no
        // Mix_HaltChannel in it".
        error = name + ": " + error;
        dlclose(library);
        return std::nullopt;
    }
    return m;
}

}  // namespace engine
