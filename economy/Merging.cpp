#include "economy/Merging.h"

#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/IFightZoneDisplay.h"
#include "economy/DragRays.h"
#include "economy/IDropNotice.h"
#include "economy/Shooting.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/ServiceSlot.h"

namespace {
void Highlight(Cell* cell, bool on) {
    if (!cell || !cell->_view) return;
    if (on)
        cell->_view->OnHighlight();
    else
        cell->_view->OnHighlightEnd();
}
}  // namespace

void Merging::Start() {
    EventManager* events = EventManager::Require("Merging");
    if (!events) return;
    events->FightStart.Add(this, &Merging::OnFightStart);
    events->FightEnd.Add(this, &Merging::OnFightEnd);
}

void Merging::OnPointerDown(const engine::PointerEventData& data) {
    const engine::Vector2 position = data.position;
    if (_isFightStarted) return;
    Cell* cell = drag_rays::FindCell(position, drag_rays::kPlayerCell);
    if (!cell) return;
    _firstChosenCell = cell;
    if (Consumable* item = cell->GetConsumable()) {
        _isDrag = true;
        item->StartMoving();
    } else {
        _firstChosenCell = nullptr;
    }
}

void Merging::Update() {
    Cell* first = _firstChosenCell.get();
    if (!_isDrag || !first) return;
    const engine::Vector2 pointer(engine::Input::mousePosition());
    Consumable* item = first->GetConsumable();
    if (!item) {  // it left the board during the drag: a hit on its cell
        CancelDrag();
        return;
    }
    if (auto ground = drag_rays::GroundPoint(drag_rays::Aim(pointer, _offset)))
        item->transform().SetPosition(*ground);
    Cell* found =
        drag_rays::FindCell(drag_rays::Aim(pointer, _offset, kCellRayLift), drag_rays::kPlayerCell);
    if (!found) {
        EndHighlight();
    } else if (found != _choosingCell.get() && !found->GetConsumable()) {
        EndHighlight();
        _choosingCell = found;
        Highlight(found, true);
    }
}

void Merging::EndHighlight() {
    Highlight(_choosingCell.get(), false);
    _choosingCell = nullptr;
}

void Merging::OnPointerUp(const engine::PointerEventData& data) {
    const engine::Vector2 position = data.position;
    // Only a release that ends a drag counts. After a shot the first cell stays set until the
    // next press and must have no effect: a later press off the grid would otherwise let its
    // release move that cell's item.
    if (!_isDrag) return;
    if (!_isFightStarted)  // a flick into the fight zone fires like a slower drag
        if (auto* zone = engine::ServiceSlot<IFightZoneDisplay>::Get())
            zone->EnterFightZoneAt(position);
    _isDrag = false;
    Cell* first = _firstChosenCell.get();
    if (first) first->SetConsumableBack();
    EndHighlight();
    if (_isFightStarted) return;  // the release is a shot, Shooting's

    Consumable* item = first ? first->GetConsumable() : nullptr;
    Cell* second = drag_rays::FindCell(drag_rays::Aim(position, _offset, kCellRayLift),
                                       drag_rays::kPlayerCell);
    // The move ends wherever it is released: a bomb hides the fight zone even off the grid, so
    // the zone never stays up with nothing carried (where any item dragged into it would be
    // handed to the shot).
    if (item) item->EndMoving();
    if (!second) {
        _firstChosenCell = nullptr;
        _secondChosenCell = nullptr;
        if (item) TellDropRefusal(DropRefusal::OffTheGrid, position);
        return;
    }
    _secondChosenCell = second;
    CheckMerge();
}

void Merging::CheckMerge() {
    if (_isFightStarted) return;
    Cell* first = _firstChosenCell.get();
    Cell* second = _secondChosenCell.get();
    Consumable* dragged = first ? first->GetConsumable() : nullptr;
    if (!second) {
        if (first) first->SetConsumableBack();
        _firstChosenCell = nullptr;
        return;
    }
    if (dragged) {
        if (Consumable* target = second->GetConsumable()) {
            if (target->Merge(dragged)) {
                first->SetConsumable(nullptr);
                scene().Destroy(dragged->gameObject());
            } else {
                first->SetConsumableBack();
                PlayGameSound(GameSound::Drop);
            }
        } else if (dragged->IsDestoyed()) {
            first->SetConsumableBack();  // a ruin cannot be moved
            PlayGameSound(GameSound::Drop);
        } else {
            if (EventManager* hub = EventManager::Require("Merging")) hub->OnMoveConsumable();
            second->SetConsumable(dragged);
            first->SetConsumable(nullptr);
            second->SetConsumableBack();
        }
    }
    _firstChosenCell = nullptr;
    _secondChosenCell = nullptr;
}

void Merging::OnFightStart() {
    _isFightStarted = true;
    if (_firstChosenCell && _isDrag)
        if (Shooting* shooting = GetComponent<Shooting>())
            shooting->SetBomb(_firstChosenCell->GetConsumable(), _offset);
}

void Merging::OnFightEnd() {
    _isFightStarted = false;
    // Still held: the pointer slid into the end-fight zone, which calls the attack off.
    CancelDrag();
}

void Merging::CancelDrag() {
    if (!_isDrag) return;
    _isDrag = false;
    Cell* first = _firstChosenCell.get();
    Consumable* item = first ? first->GetConsumable() : nullptr;
    if (first) first->SetConsumableBack();
    EndHighlight();
    if (item)
        item->EndMoving();
    else if (auto* zone = engine::ServiceSlot<IFightZoneDisplay>::Get())
        zone->HideFight();  // the bomb that showed it is gone
    _firstChosenCell = nullptr;
    _secondChosenCell = nullptr;
    if (_isFightStarted)
        if (EventManager* hub = EventManager::Require("Merging")) hub->OnFightEnd();
}
