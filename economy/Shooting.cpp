/*
 * Merging hands over the carried bomb, and the next release during the fight is resolved as a hit
 * or a miss by the cell under the aimed point. The hub's fight events set and clear the flag that
 * gates this.
 */
#include "economy/Shooting.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "economy/DragRays.h"

void Shooting::Start() {
    EventManager* events = EventManager::Instance();
    events->FightStart.Add(this, &Shooting::OnFightStart);
    events->FightEnd.Add(this, &Shooting::OnFightEnd);
}

void Shooting::SetBomb(Consumable* bomb, engine::Vector3 offset) {
    _bomb = bomb;
    _offset = offset;
}

void Shooting::OnPointerUp(const engine::PointerEventData& data) {
    const engine::Vector2 position = data.position;
    Consumable* bomb = _bomb.get();
    // The bomb reference outlives the shot, so the fight flag is what stops later releases outside
    // a fight from using it again.
    if (!bomb || !_isFightStarted) return;
    EventManager* events = EventManager::Instance();
    if (Cell* target =
            drag_rays::FindCell(drag_rays::Aim(position, _offset), drag_rays::kOpponentCell)) {
        target->Destroy(bomb->Level);
        events->OnFightEnd();
        bomb->OnUse();
    } else {
        bomb->EndMoving();
        if (Cell* cell = bomb->GetCell()) cell->SetConsumableBack();
        events->OnFightEnd();
    }
}
