/*
 * Each call looks up the OpponentAI afresh and does nothing when there is none. Shoot fires from
 * the cell that CreateFirstBomb fills, so it has to come after that call.
 */
#include "flow/Tutorial2AI.h"

#include "opponent/OpponentAI.h"

namespace {
constexpr int kHomeCell = 0;
constexpr int kBombCell = 1;
constexpr int kTargetCell = 0;  // where the second tutorial's start home stands
}  // namespace

void Tutorial2AI::CreateFirstHome() {
    if (OpponentAI* opponent = OpponentAI::Instance())
        opponent->CreateConsumable(ConsumableType::Home, kHomeCell);
}

void Tutorial2AI::CreateFirstBomb() {
    if (OpponentAI* opponent = OpponentAI::Instance())
        opponent->CreateConsumable(ConsumableType::Bomb, kBombCell);
}

void Tutorial2AI::Shoot() {
    if (OpponentAI* opponent = OpponentAI::Instance()) opponent->Shoot(kBombCell, kTargetCell);
}
