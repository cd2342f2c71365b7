#include "economy/HomeAtStart.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"

void HomeAtStart::Start() {
    Cell* cell = GetComponent<Cell>();
    if (!cell) return;
    cell->CreateConsumable(ConsumableType::Home);
    if (Consumable* home = cell->GetConsumable())
        home->Activate(Controllers::Instance()->_player.get());
    EventManager::Instance()->OnBuyConsumable(ConsumableType::Home);
}
