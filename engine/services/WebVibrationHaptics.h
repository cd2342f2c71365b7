#pragma once
// Haptic pulses as the browser's vibration (navigator.vibrate, web build only): a pulse that is
// felt at all vibrates for its duration (HapticPulse: the same rules as the controller's rumble;
// a phone's vibration has no strength to set). Where the browser offers no vibration (most
// desktop browsers, iOS), available() is false, pulses are dropped and the game offers no
// vibration switch.
#include "engine/services/HapticsBackend.h"

namespace engine {

class WebVibrationHaptics : public HapticsBackend {
  public:
    static bool available();

    void PlayPreset(HapticPreset preset) override;
    void PlayTransient(float intensity, float sharpness) override;
};

}  // namespace engine
