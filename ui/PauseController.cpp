#include "ui/PauseController.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "ui/UIController.h"

void PauseController::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        if (paused_)
            Quit();
        else
            Pause();
    }
    const bool focused = engine::Screen::Current().focused;
    if (wasFocused_ && !focused) Pause();
    wasFocused_ = focused;
}

void PauseController::Pause() {
    if (paused_) return;
    paused_ = true;
    resumeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    if (engine::SceneObject* panel = _panel.get()) panel->SetActive(true);
}

void PauseController::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(resumeScale_);
    if (engine::SceneObject* panel = _panel.get()) panel->SetActive(false);
}

void PauseController::RestartLevel() {
    Resume();
    if (UIController* ui = UIController::Instance()) ui->OnReplayBtnClick();
}

void PauseController::Quit() {
    scene().RequestQuit();
}
