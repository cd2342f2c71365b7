/*
 * Sends each pulse, preset or transient, through PulseFor to one private Play, which drives the
 * controller's two rumble motors. Play first calls hasController, which does the lazy work: it
 * starts SDL's controller support, drops an unplugged controller and looks for another.
 */
#include "engine/services/SdlRumbleHaptics.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

SdlRumbleHaptics::SdlRumbleHaptics() = default;

SdlRumbleHaptics::~SdlRumbleHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    // Only a successful start is balanced by a quit; -1 and 0 hold nothing to release.
    if (initialised_ == 1) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlRumbleHaptics::hasController() {
    // Tried once: a failure is stored as 0 and not retried on later pulses.
    if (initialised_ < 0) initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? 1 : 0;
    if (initialised_ == 0) return false;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    // Joysticks without a controller mapping are skipped, and one that fails to open leaves the
    // pointer null and the search going.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) return true;
    return false;
}

void SdlRumbleHaptics::Play(const HapticPulse& rumble) {
    if (!hasController()) return;
    const auto strength = [](float v) {
        // Scales to SDL's 16-bit range, dropping the fraction: 0.5 gives 32767 and 1 gives 65535.
        return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 0xFFFF);
    };
    SDL_GameControllerRumble(controller_, strength(rumble.low), strength(rumble.high),
                             rumble.milliseconds);
}

void SdlRumbleHaptics::PlayPreset(HapticPreset preset) {
    Play(PulseFor(preset));
}

void SdlRumbleHaptics::PlayTransient(float intensity, float sharpness) {
    Play(PulseFor(intensity, sharpness));
}

}  // namespace engine
