#pragma once
// The pulse rules every haptics device plays by: each preset is a fixed pair of motor strengths
// and a duration; a transient pulse maps sharpness onto the high-frequency motor and its
// remainder onto the low one, and is shorter the sharper it is. A device with one motor and no
// strength (a phone's vibration in a browser) plays the duration of a pulse that has any.
#include "engine/services/HapticsBackend.h"

namespace engine {

struct HapticPulse {
    float low, high;  // motor strengths 0..1
    unsigned milliseconds;
    bool felt() const { return low > 0 || high > 0; }
};

HapticPulse PulseFor(HapticPreset preset);
HapticPulse PulseFor(float intensity, float sharpness);

}  // namespace engine
