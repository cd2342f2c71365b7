#include "board/Bomb.h"

#include "board/ItemRemoval.h"
#include "ui/UIController.h"

void Bomb::Activate(Controller* controller) {
    Consumable::Activate(controller);
}

void Bomb::StartMoving() {
    if (UIController* ui = UIController::Instance()) ui->ShowFight();
}

void Bomb::EndMoving() {
    if (UIController* ui = UIController::Instance()) ui->HideFight();
}

void Bomb::DestroyFeedback() {
    RemoveFromBoard(*this);
}
