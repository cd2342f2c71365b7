#pragma once
// Haptic pulses as game-controller rumble through SDL: the first connected controller is opened
// on the first pulse (and again after it was unplugged). Without a controller pulses are dropped.
// Each preset is a fixed pair of motor strengths and a duration; a transient pulse maps
// sharpness onto the high-frequency motor and its remainder onto the low one.
#include "engine/services/HapticsBackend.h"

struct _SDL_GameController;

namespace engine {

class SdlRumbleHaptics : public HapticsBackend {
  public:
    SdlRumbleHaptics();
    ~SdlRumbleHaptics() override;
    SdlRumbleHaptics(const SdlRumbleHaptics&) = delete;
    SdlRumbleHaptics& operator=(const SdlRumbleHaptics&) = delete;

    void PlayPreset(HapticPreset preset) override;
    void PlayTransient(float intensity, float sharpness) override;
    bool hasController();

    struct Rumble {
        float low, high;  // motor strengths 0..1
        unsigned milliseconds;
    };
    static Rumble ForPreset(HapticPreset preset);
    static Rumble ForTransient(float intensity, float sharpness);

  private:
    void Play(const Rumble& rumble);

    _SDL_GameController* controller_ = nullptr;
    bool initialised_ = false;
};

}  // namespace engine
