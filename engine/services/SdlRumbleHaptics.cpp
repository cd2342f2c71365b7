/*
 * Plays haptic pulses as rumble on a game controller. Both public play calls turn their input into
 * a Rumble, and Play sends it if hasController finds a device. hasController does the lazy work:
 * it starts SDL's controller support once, keeps the open controller while it is attached, and
 * otherwise looks for another.
 */
#include "engine/services/SdlRumbleHaptics.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

SdlRumbleHaptics::SdlRumbleHaptics() = default;

SdlRumbleHaptics::~SdlRumbleHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (initialised_ == 1) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlRumbleHaptics::hasController() {
    // A failed start is stored as 0 and not tried again, so later pulses return early.
    if (initialised_ < 0) initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? 1 : 0;
    if (initialised_ == 0) return false;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
    // The handle of an unplugged controller still has to be closed before the search below
    // overwrites it.
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) return true;
    return false;
}

SdlRumbleHaptics::Rumble SdlRumbleHaptics::ForPreset(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return {0.15f, 0.35f, 35};
        case HapticPreset::MediumImpact:
            return {0.4f, 0.55f, 50};
        case HapticPreset::RigidImpact:
            return {0.3f, 1.0f, 30};
        case HapticPreset::SoftImpact:
            return {0.7f, 0.15f, 70};
    }
    return {0, 0, 0};
}

// An intensity of 0.8 with sharpness 0.25 gives low 0.6, high 0.2 and 67 ms (67.5 cut to a whole
// number).
SdlRumbleHaptics::Rumble SdlRumbleHaptics::ForTransient(float intensity, float sharpness) {
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    sharpness = std::clamp(sharpness, 0.0f, 1.0f);
    // Sharp pulses are short and high; soft ones longer and low.
    return {intensity * (1.0f - sharpness), intensity * sharpness,
            static_cast<unsigned>(30.0f + 50.0f * (1.0f - sharpness))};
}

void SdlRumbleHaptics::Play(const Rumble& rumble) {
    if (!hasController()) return;
    const auto strength = [](float v) {
        // Clamping first keeps the product within 16 bits: 1 gives 65535 and 0.5 gives 32767.
        return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 0xFFFF);
    };
    SDL_GameControllerRumble(controller_, strength(rumble.low), strength(rumble.high),
                             rumble.milliseconds);
}

void SdlRumbleHaptics::PlayPreset(HapticPreset preset) {
    Play(ForPreset(preset));
}

void SdlRumbleHaptics::PlayTransient(float intensity, float sharpness) {
    Play(ForTransient(intensity, sharpness));
}

}  // namespace engine
