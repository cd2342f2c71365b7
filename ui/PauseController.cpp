/*
 * Keeps one paused flag that Pause and Resume switch, saving the time scale on the way in and
 * giving it back on the way out. Update drives it from the Escape key and the window's focus.
 * Flips of the panel's haptics and sound switches go to the HUD toggles, while the music switch is
 * worked out from the HUD's sound toggle and the stored music choice.
 */
#include "ui/PauseController.h"

#include "economy/ConsumableUI.h"
#include "economy/Merging.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Sound.h"
#include "engine/ui/Toggle.h"
#include "feedback/SoundManager.h"
#include "ui/UIController.h"

namespace {
void MirrorHudToggle(const engine::Ref<engine::Toggle>& panel,
                     const engine::Ref<engine::Toggle>& hud) {
    // Set without notifying, so that opening the panel does not run the panel's own handlers and
    // write the value back to the HUD.
    if (engine::Toggle* mirror = panel.get())
        if (const engine::Toggle* source = hud.get()) mirror->SetIsOnWithoutNotify(source->isOn());
}
}  // namespace

void PauseController::Start() {
    if (engine::Toggle* toggle = _hapticToggle.get())
        toggle->onValueChanged.Add(this, &PauseController::OnPanelHapticsChanged);
    if (engine::Toggle* toggle = _soundToggle.get())
        toggle->onValueChanged.Add(this, &PauseController::OnPanelSoundChanged);
    if (engine::Toggle* toggle = _musicToggle.get())
        toggle->onValueChanged.Add(this, &PauseController::OnPanelMusicChanged);
}

void PauseController::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        if (paused_ && _quitOffered)
            Quit();
        else if (paused_)
            Resume();
        else
            Pause();
    }
    const bool focused = engine::Screen::Current().focused;
    // Only the change from focused to unfocused pauses, so a game resumed while still unfocused is
    // not paused again on the next frame.
    if (wasFocused_ && !focused && _pauseWhenUnfocused) Pause();
    wasFocused_ = focused;
}

void PauseController::OnDestroySpecific() {
    if (paused_) engine::Sound::SetHeld(false);
}

void PauseController::Pause() {
    // A second pass would save the scale 0 as the one to restore, and Resume would then leave the
    // clock stopped.
    if (paused_) return;
    paused_ = true;
    CancelGestures();
    resumeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    engine::Sound::SetHeld(true);  // a burning cell's loop waits with the fire
    MirrorHudToggle(_hapticToggle, _hudHapticToggle);
    MirrorHudToggle(_soundToggle, _hudSoundToggle);
    ShowMusicSwitch();
    if (engine::SceneObject* panel = _panel.get()) panel->SetActive(true);
}

void PauseController::CancelGestures() {
    for (ConsumableUI* shop : scene().FindObjectsOfType<ConsumableUI>()) shop->CancelDrag();
    for (Merging* drag : scene().FindObjectsOfType<Merging>()) drag->CancelDrag();
}

void PauseController::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(resumeScale_);
    engine::Sound::SetHeld(false);
    if (engine::SceneObject* panel = _panel.get()) panel->SetActive(false);
}

void PauseController::RestartLevel() {
    // Comes first so that the replay starts with the clock's scale and the sound given back; it
    // does nothing when not paused.
    Resume();
    if (UIController* ui = UIController::Instance()) ui->OnReplayBtnClick();
}

void PauseController::Quit() {
    scene().RequestQuit();
}

void PauseController::OnPanelHapticsChanged(bool isOn) {
    if (engine::Toggle* hud = _hudHapticToggle.get()) hud->SetIsOn(isOn);
}

void PauseController::OnPanelSoundChanged(bool isOn) {
    if (engine::Toggle* hud = _hudSoundToggle.get()) hud->SetIsOn(isOn);
    // Must follow the HUD toggle's change, because the music switch is derived from that toggle.
    ShowMusicSwitch();
}

void PauseController::ShowMusicSwitch() {
    engine::Toggle* music = _musicToggle.get();
    if (!music) return;
    const engine::Toggle* sound = _hudSoundToggle.get();
    const bool soundOn = !sound || sound->isOn();
    // Notifying here would store the forced off as the player's choice. With music stored on,
    // turning the sound off shows the switch off and locked, and turning it on again shows it on.
    music->SetIsOnWithoutNotify(soundOn && SoundManager::musicOn());
    music->SetInteractable(soundOn);
}

void PauseController::OnPanelMusicChanged(bool isOn) {
    SoundManager::OnMusicStateChanged(isOn);
}
