#pragma once
// The haptics library's facade: a global on/off switch, preset impacts and transient pulses.
// While the switch is off nothing reaches the backend. Without a backend pulses go nowhere.
// Main thread only.
#include "engine/services/HapticsBackend.h"

namespace engine {

class Haptics {
  public:
    static void SetEnabled(bool enabled);
    static bool enabled();

    static void Play(HapticPreset preset);
    static void PlayTransient(float intensity, float sharpness);

    // The backend is not owned and must outlive its use; nullptr detaches it.
    static void SetBackend(HapticsBackend* backend);
    static HapticsBackend* backend();
};

}  // namespace engine
