/*
 * Maps a named preset, or an intensity and sharpness pair, to a pulse of low strength, high
 * strength and length.
 */
#include "engine/services/HapticPulse.h"

#include <algorithm>

namespace engine {

HapticPulse PulseFor(HapticPreset preset) {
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
    // Reached only by a value outside the named presets, which gives an empty pulse.
    return {0, 0, 0};
}

// Intensity 0.8 with sharpness 0.25 gives 0.6 low, 0.2 high and length 67, cut from 67.5.
HapticPulse PulseFor(float intensity, float sharpness) {
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    sharpness = std::clamp(sharpness, 0.0f, 1.0f);
    // Sharp pulses are short and high; soft ones longer and low.
    return {intensity * (1.0f - sharpness), intensity * sharpness,
            static_cast<unsigned>(30.0f + 50.0f * (1.0f - sharpness))};
}

}  // namespace engine
