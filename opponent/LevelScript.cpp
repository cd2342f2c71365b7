/*
 * Each frame it checks whether the game has started, launches the script's routine once, and
 * passes the script's actions to the OpponentAI current at that moment; with none, an action does
 * nothing.
 */
#include "opponent/LevelScript.h"

#include "board/IGameStart.h"
#include "engine/core/ServiceSlot.h"
#include "opponent/OpponentAI.h"

void LevelScript::Update() {
    if (playing_) return;
    const IGameStart* game = engine::ServiceSlot<IGameStart>::Get();
    if (game && !game->IsGameStarted()) return;
    // Set before the routine starts, so later frames return early and Play runs only once.
    playing_ = true;
    StartRoutine(Play());
}

void LevelScript::Create(ConsumableType type, int cell) {
    if (OpponentAI* ai = OpponentAI::Instance()) ai->CreateConsumable(type, cell);
}

void LevelScript::MergeInto(int first, int second) {
    if (OpponentAI* ai = OpponentAI::Instance()) ai->Merge(first, second);
}

void LevelScript::ShootFrom(int cell) {
    if (OpponentAI* ai = OpponentAI::Instance()) ai->Shoot(cell, ai->FindHome());
}

engine::Routine LevelScript::GrowingBarrage(int cell, float gap) {
    co_await engine::WaitForSeconds{gap};
    for (;;) {
        Bomb(cell);
        co_await engine::WaitForSeconds{0.2f};
        ShootFrom(cell);
        // A first gap of 3 gives waits of 3, 4, 5 s, so the bombs come 4.2 s, then 5.2 s apart.
        gap += 1;
        co_await engine::WaitForSeconds{gap};
    }
}
