#include "board/EventManager.h"

void EventManager::OnFightStart() {
    FightStart.Raise();
}
void EventManager::OnFightEnd() {
    FightEnd.Raise();
}
void EventManager::OnShoot() {
    Shot.Raise();
}
void EventManager::OnCheckLoss() {
    CheckLoss.Raise();
}
void EventManager::OnLoss() {
    Loss.Raise();
}
void EventManager::OnWin() {
    Win.Raise();
}
void EventManager::OnBuyConsumable(ConsumableType type) {
    BuyConsumable.Raise(type);
}
void EventManager::OnFixConsumable() {
    FixConsumable.Raise();
}
void EventManager::OnMergeConsumable() {
    MergeConsumable.Raise();
}
void EventManager::OnMoveConsumable() {
    MoveConsumable.Raise();
}

void EventManager::DeleteOnCheckLossSubscriptions() {
    CheckLoss.Clear();
    MergeConsumable.Clear();
}
