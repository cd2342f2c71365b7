#pragma once
// The game's facade over the haptics library: the player's on/off choice, kept in the
// preference store under "IsVibrationOn" (1 on, 0 off, missing counts as on), preset and
// transient pulses, and at most one pulse started per frame.
//
// The frame guard is static: the first pulse asked for in a frame plays (or would, with the
// switch off), later ones in that frame are dropped. The scene must hold one VibrationManager,
// whose after-updates step clears the guard; without it only the first pulse ever plays.
#include "engine/core/Component.h"
#include "engine/services/HapticsBackend.h"

using HapticTypes = engine::HapticPreset;

class VibrationManager : public engine::Component {
  public:
    static constexpr const char* IsVibrationOn = "IsVibrationOn";

    // Stores the choice (1 or 0), then switches the library.
    static void OnHapticStateChanged(bool isOn);
    // Switches the library without storing anything.
    static void Init(bool isOn);
    static void Haptic(HapticTypes type);

    // Named pulses for particular actions; the game's own actions fire none of them.
    static void OnStep() { Haptic(HapticTypes::LightImpact); }
    static void OnHitTree() { Haptic(HapticTypes::RigidImpact); }
    static void OnConsumeAxe() { Haptic(HapticTypes::SoftImpact); }
    static void OnExchangeWood() { Haptic(HapticTypes::RigidImpact); }
    static void OnConsumeWood() { Haptic(HapticTypes::RigidImpact); }
    static void OnHitMultiplier() { Haptic(HapticTypes::MediumImpact); }

    static bool hapticPlayedOnThisFrame() { return _isHapticPlayedOnThisFrame; }

  protected:
    void LateUpdate() override { _isHapticPlayedOnThisFrame = false; }

  private:
    static void ChangeHapticState(bool isOn);
    static void TransientHaptic(float intensity, float sharpness);
    // True from a pulse's start to the end of the frame's updates.
    inline static bool _isHapticPlayedOnThisFrame = false;
};
