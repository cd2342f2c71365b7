/*
 * Counts each game event in trace_ and then raises it to its listeners. The count goes up first,
 * so a listener that reads the trace finds the current event included.
 */
#include "board/EventManager.h"

void EventManager::OnFightStart() {
    ++trace_.FightStart;
    FightStart.Raise();
}
void EventManager::OnFightEnd() {
    ++trace_.FightEnd;
    FightEnd.Raise();
}
void EventManager::OnShoot() {
    ++trace_.Shot;
    Shot.Raise();
}
void EventManager::OnCheckLoss() {
    ++trace_.CheckLoss;
    CheckLoss.Raise();
}
void EventManager::OnLoss() {
    ++trace_.Loss;
    Loss.Raise();
}
void EventManager::OnWin() {
    ++trace_.Win;
    Win.Raise();
}
void EventManager::OnBuyConsumable(ConsumableType type) {
    ++trace_.BuyConsumable;
    BuyConsumable.Raise(type);
}
void EventManager::OnFixConsumable() {
    ++trace_.FixConsumable;
    FixConsumable.Raise();
}
void EventManager::OnMergeConsumable() {
    ++trace_.MergeConsumable;
    MergeConsumable.Raise();
}
void EventManager::OnMoveConsumable() {
    ++trace_.MoveConsumable;
    MoveConsumable.Raise();
}

void EventManager::DeleteOnCheckLossSubscriptions() {
    // The counts in trace_ are not reset with the lists, so they run on from one level to the
    // next.
    CheckLoss.Clear();
    MergeConsumable.Clear();
}
