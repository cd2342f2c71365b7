#pragma once
// Where haptic pulses go: a device (SdlRumbleHaptics) or a recorder (RecordingHaptics).
namespace engine {

enum class HapticPreset { LightImpact, MediumImpact, RigidImpact, SoftImpact };

const char* ToString(HapticPreset preset);

class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    virtual void PlayPreset(HapticPreset preset) = 0;
    // intensity and sharpness in 0..1 (clamped by the facade).
    virtual void PlayTransient(float intensity, float sharpness) = 0;
};

}  // namespace engine
