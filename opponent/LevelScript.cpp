#include "opponent/LevelScript.h"

#include "opponent/OpponentAI.h"

void LevelScript::Start() {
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
