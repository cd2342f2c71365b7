#include "ui/PauseController.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Sound.h"
#include "ui/UIController.h"

void PauseController::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        if (paused_)
            Quit();
        else
            Pause();
    }
    const bool focused = engine::Screen::Current().focused;
    if (wasFocused_ && !focused && _pauseWhenUnfocused) Pause();
    wasFocused_ = focused;
}

void PauseController::OnDestroySpecific() {
    if (paused_) engine::Sound::SetHeld(false);
}

void PauseController::Pause() {
    if (paused_) return;
    paused_ = true;
    resumeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    engine::Sound::SetHeld(true);  // a burning cell's loop waits with the fire
    if (engine::SceneObject* panel = _panel.get()) panel->SetActive(true);
}

void PauseController::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(resumeScale_);
    engine::Sound::SetHeld(false);
    if (engine::SceneObject* panel = _panel.get()) panel->SetActive(false);
}

void PauseController::RestartLevel() {
    Resume();
    if (UIController* ui = UIController::Instance()) ui->OnReplayBtnClick();
}

void PauseController::Quit() {
    scene().RequestQuit();
}
