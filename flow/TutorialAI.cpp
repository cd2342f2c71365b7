/*
 * Looks up the opponent on each call; without one, nothing is built.
 */
#include "flow/TutorialAI.h"

#include "opponent/OpponentAI.h"

void TutorialAI::CreateFirstHome() {
    if (OpponentAI* opponent = OpponentAI::Instance())
        opponent->CreateConsumable(ConsumableType::Home, 0);
}
