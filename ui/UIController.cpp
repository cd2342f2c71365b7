#include "ui/UIController.h"

void UIController::Awake() {
    Singleton<UIController>::Awake();
}

void UIController::ShowFight() {
    if (_fight) _fight->SetActive(true);
}

void UIController::HideFight() {
    if (_fight) _fight->SetActive(false);
}
