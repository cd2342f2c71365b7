/*
 * Keeps the switch and the backend pointer in two file-level globals and forwards each pulse only
 * when both allow it. Nothing is queued, so a pulse asked for while off or detached is lost, not
 * replayed later.
 */
#include "engine/services/Haptics.h"

#include <algorithm>

namespace engine {

namespace {
bool gHapticsEnabled = true;
HapticsBackend* gHaptics = nullptr;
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
    gHapticsEnabled = enabled;
}
bool Haptics::enabled() {
    return gHapticsEnabled;
}

void Haptics::Play(HapticPreset preset) {
    if (gHapticsEnabled && gHaptics) gHaptics->PlayPreset(preset);
}

// Out-of-range arguments are pulled to the nearest bound: 1.5 arrives as 1 and -0.2 as 0.
void Haptics::PlayTransient(float intensity, float sharpness) {
    if (gHapticsEnabled && gHaptics)
        gHaptics->PlayTransient(std::clamp(intensity, 0.0f, 1.0f),
                                std::clamp(sharpness, 0.0f, 1.0f));
}

void Haptics::SetBackend(HapticsBackend* backend) {
    gHaptics = backend;
}
HapticsBackend* Haptics::backend() {
    return gHaptics;
}

}  // namespace engine
