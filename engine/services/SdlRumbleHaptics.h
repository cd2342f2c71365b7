#pragma once
// Haptic pulses as game-controller rumble through SDL: SDL's controller support starts and the
// first connected controller is opened on the first pulse (the controller again after it was
// unplugged), so a run that never rumbles never starts it. Without a controller pulses are
// dropped.
// The pulses are HapticPulse's.
#include "engine/services/HapticPulse.h"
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

  private:
    void Play(const HapticPulse& rumble);

    _SDL_GameController* controller_ = nullptr;
    int initialised_ = -1;  // -1 not tried yet, 0 SDL's controllers did not start, 1 started
};

}  // namespace engine
