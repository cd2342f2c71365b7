/*
 * Preset and transient pulses share one static flag, so whichever is asked for first in a frame
 * shuts out the other kind as well. The on/off functions neither read nor set that flag.
 */
#include "feedback/VibrationManager.h"

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/services/Haptics.h"

void VibrationManager::OnHapticStateChanged(bool isOn) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(IsVibrationOn, isOn ? 1 : 0);
    try {
        prefs.Save();
    } catch (const engine::PreferenceStoreError& e) {
        engine::Log::Warning(e.what());  // kept in memory; written with the next save
    }
    // Reached even when the save failed, so the switch takes effect at once whether or not the
    // choice got to the disk.
    ChangeHapticState(isOn);
}

void VibrationManager::Init(bool isOn) {
    ChangeHapticState(isOn);
}

void VibrationManager::ChangeHapticState(bool isOn) {
    engine::Haptics::SetEnabled(isOn);
}

void VibrationManager::Haptic(HapticTypes type) {
    if (_isHapticPlayedOnThisFrame) return;
    _isHapticPlayedOnThisFrame = true;
    engine::Haptics::Play(type);
}

void VibrationManager::TransientHaptic(float intensity, float sharpness) {
    if (_isHapticPlayedOnThisFrame) return;
    _isHapticPlayedOnThisFrame = true;
    engine::Haptics::PlayTransient(intensity, sharpness);
}
