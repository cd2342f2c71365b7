/*
 * Pays the player, then plays the sound and shows the amount over a home found by scanning the
 * player's grid. Without a player account nothing happens at all; without a standing home or its
 * view only the rising text is left out.
 */
#include "flow/TutorialReward.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/ConsumableView.h"
#include "board/Controller.h"
#include "board/Controllers.h"
#include "board/GameSound.h"
#include "board/LevelGrids.h"

namespace {
Consumable* HighestHome() {
    const LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return nullptr;
    Consumable* best = nullptr;
    for (const auto& cell : grids->playerGrid) {
        Consumable* item = cell ? cell->GetConsumable() : nullptr;
        // The strict comparison keeps the first of equals: levels 2, 3, 3 give the second home.
        if (item && item->Type == ConsumableType::Home && !item->IsDestoyed() &&
            (!best || item->Level > best->Level))
            best = item;
    }
    return best;
}
}  // namespace

void GiveTutorialReward(int coins) {
    Controllers* accounts = Controllers::Instance();
    Controller* player = accounts ? accounts->_player.get() : nullptr;
    if (!player) return;
    player->GenerateCoin(coins);
    PlayGameSound(GameSound::Payout);
    if (Consumable* home = HighestHome())
        if (ConsumableView* view = home->_view.get()) view->OnCoinGenerate(coins);
}
