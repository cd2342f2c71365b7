/*
 * Applies drops, hits, repairs and shields to one board item and passes each change to its view,
 * the event hub and listeners. A drop enters through Merge, called on the item that stays, and
 * leads to a repair, a shield or a level gain; a hit enters through Destroy. Both work on the same
 * flags, so an item's shield or ruin state decides which branch the next drop or hit takes.
 */
#include "board/Consumable.h"

#include "board/Cell.h"
#include "board/ConsumableView.h"
#include "board/Controller.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/Grid.h"
#include "board/ItemTypes.h"
#include "engine/core/Scene.h"

namespace {
constexpr float kBurnSeconds = 5.0f;
constexpr int kMaxLevel = 2;
// A Tools 2 drop shields this many items of the grid besides its target.
constexpr int kToolsTwoExtraShields = 3;
}  // namespace

void Consumable::Activate(Controller* controller) {
    _controller = controller;
    _isActive = true;
}

void Consumable::OnUse() {
    Use.Raise();
    scene().Destroy(gameObject());
}

bool Consumable::OnFix() {
    PlayGameSound(GameSound::Repair);
    // Fire goes before ruin: on a burning ruin this drop only ends the fire, and the false result
    // passes back through Merge. The next level-0 Tools drop does the repair.
    if (_isFired) {
        OnRain();
        return false;
    }
    OnHeal();
    _isDestroyed = false;
    if (EventManager* hub = EventManager::Instance()) hub->OnFixConsumable();
    if (_view) _view->OnFix();
    return true;
}

void Consumable::OnRain() {
    _isFired = false;
}

void Consumable::OnShield() {
    _isShielded = true;
    if (_view) _view->OnShield();
}

void Consumable::OnBreakShield() {
    _isShielded = false;
    if (_view) _view->OnShieldBreak();
}

engine::Routine Consumable::FireTimer() {
    _isFired = true;
    co_await engine::WaitForSeconds{kBurnSeconds};
    _isFired = false;
}

void Consumable::OnCreate() {
    if (_view) _view->OnCreate();
}

void Consumable::MergeFeedback() {
    if (_view) _view->SetLevelView(Level);
}

void Consumable::DestroyFeedback() {
    if (DestroyEvent.HasListeners()) DestroyEvent.Raise(Pos);
}

bool Consumable::Merge(Consumable* dropped) {
    if (!dropped) return false;
    const ItemType* droppedType = FindItemType(dropped->Type);
    // Two Tools items fail the type test here and go on to the ordinary merge below.
    if (droppedType && droppedType->repairs && Type != dropped->Type) {
        if (dropped->Level == 0) {
            if (_isDestroyed) return OnFix();
        } else if (!_isShielded) {
            ShieldFromTools(dropped->Level);
            return true;
        }
    }
    // An item dropped on itself would pass every equality test below and gain a level.
    if (dropped == this) return false;
    if (Level >= kMaxLevel || Type != dropped->Type || Level != dropped->Level || _isDestroyed ||
        dropped->_isDestroyed)
        return false;
    ++Level;
    // Runs after the increment because the feedback reads the new Level: a Home reaching level 1
    // switches its payout to 25.
    MergeFeedback();
    PlayGameSound(Level >= kMaxLevel ? GameSound::Merge2 : GameSound::Merge1);
    if (EventManager* hub = EventManager::Instance()) hub->OnMergeConsumable();
    return true;
}

void Consumable::ShieldFromTools(int toolsLevel) {
    PlayGameSound(GameSound::Shield);
    OnShield();
    if (toolsLevel < 2) return;
    // The walk looks neither at type nor at destroyed state: the dropped tool itself, still in
    // its cell, is shielded too when the walk reaches it before the count is spent.
    Cell* cell = _cell.get();
    Grid* grid = cell ? cell->grid.get() : nullptr;
    if (!grid) return;
    int shielded = 0;
    for (const engine::Ref<Cell>& other : grid->grid) {
        if (shielded == kToolsTwoExtraShields) break;
        Consumable* item = other ? other->GetConsumable() : nullptr;
        // The target got its shield before the walk, so it is skipped here and uses up none of the
        // three.
        if (!item || item->_isShielded) continue;
        item->OnShield();
        ++shielded;
    }
}

void Consumable::Destroy(int level) {
    // Stands before the shield test, whose return would skip it: a level-1 hit on a shielded item
    // breaks the shield and still starts the fire.
    if (level > 0 || level == -1) StartRoutine(FireTimer());
    if (_isShielded) {
        OnBreakShield();
        return;
    }
    // Set before the feedback, so that listeners of DestroyEvent already find the item destroyed.
    _isDestroyed = true;
    DestroyFeedback();
}

void Consumable::SetCell(Cell* cell) {
    _cell = cell;
}
Cell* Consumable::GetCell() const {
    return _cell.get();
}
