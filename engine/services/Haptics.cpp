/*
 * Passes haptic pulses to the attached backend while the global switch is on. The switch and the
 * backend are set independently, and a pulse dropped for lack of either is not kept for later.
 */
#include "engine/services/Haptics.h"

#include <algorithm>

namespace engine {

namespace {
bool gEnabled = true;
HapticsBackend* gBackend = nullptr;
}  // namespace

const char* ToString(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return "light";
        case HapticPreset::MediumImpact:
            return "medium";
        case HapticPreset::RigidImpact:
            return "rigid";
        case HapticPreset::SoftImpact:
            return "soft";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

void Haptics::SetEnabled(bool enabled) {
    gEnabled = enabled;
}
bool Haptics::enabled() {
    return gEnabled;
}

void Haptics::Play(HapticPreset preset) {
    if (gEnabled && gBackend) gBackend->PlayPreset(preset);
}

// Out-of-range values are clamped, not rejected: (1.5, -0.2) reaches the backend as (1, 0).
void Haptics::PlayTransient(float intensity, float sharpness) {
    if (gEnabled && gBackend)
        gBackend->PlayTransient(std::clamp(intensity, 0.0f, 1.0f),
                                std::clamp(sharpness, 0.0f, 1.0f));
}

void Haptics::SetBackend(HapticsBackend* backend) {
    gBackend = backend;
}
HapticsBackend* Haptics::backend() {
    return gBackend;
}

}  // namespace engine
