#pragma once
// A haptics backend that keeps every pulse it is asked to play, for headless runs and tests.
#include <vector>

#include "engine/services/HapticsBackend.h"

namespace engine {

class RecordingHaptics : public HapticsBackend {
  public:
    struct Pulse {
        bool transient = false;
        HapticPreset preset = HapticPreset::LightImpact;  // presets only
        float intensity = 0, sharpness = 0;               // transients only
    };

    void PlayPreset(HapticPreset preset) override { pulses_.push_back({false, preset, 0, 0}); }
    void PlayTransient(float intensity, float sharpness) override {
        pulses_.push_back({true, HapticPreset::LightImpact, intensity, sharpness});
    }

    const std::vector<Pulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

  private:
    std::vector<Pulse> pulses_;
};

}  // namespace engine
