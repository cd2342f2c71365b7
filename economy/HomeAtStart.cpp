/*
 * Fills the cell on its own object with a Home at start, activates it for the player's account and
 * reports it as bought, though no coins are spent here.
 */
#include "economy/HomeAtStart.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"

void HomeAtStart::Start() {
    Cell* cell = GetComponent<Cell>();
    if (!cell) return;
    cell->CreateConsumable(ConsumableType::Home);
    Controllers* accounts = Controllers::Require("HomeAtStart");
    if (Consumable* home = cell->GetConsumable(); home && accounts)
        home->Activate(accounts->_player.get());
    if (EventManager* hub = EventManager::Require("HomeAtStart"))
        hub->OnBuyConsumable(ConsumableType::Home);
}
