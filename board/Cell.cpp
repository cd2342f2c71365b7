/*
 * Creates and holds an item and plays out shots as routines. Destroy starts ShotWarning, which
 * waits and then strikes whatever _consumable refers to at that time; a strike of level 1 or more
 * on an item starts FireTimer, whose _isFired flag makes Check and so CreateConsumable refuse.
 * SetConsumable ties the item to the cell through its Use event, which empties the cell again. The
 * view and the event hub are optional and are tested before use.
 */
#include "board/Cell.h"

#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/Grid.h"
#include "board/ItemTypes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void Cell::Start() {
    // From the scale the template gives the cell.
    engine::tween::Scale(transform(), 1.0f, kPopInSeconds).SetEase(engine::tween::Ease::OutElastic);
}

// The handler is bound to this cell, so it must not stay on an item that outlives it.
void Cell::OnDestroy() {
    if (Consumable* held = _consumable.get()) held->Use.Remove(this, &Cell::OnConsumableUsed);
}

bool Cell::Check() const {
    return !_consumable && !_isFired;
}

Consumable* Cell::CreateConsumable(ConsumableType type) {
    if (!Check()) return nullptr;
    const ItemType* row = FindItemType(type);
    // The row names which of the cell's template fields to read, through a pointer to member; an
    // unknown type and an unset field both end in none.
    const engine::Template* tmpl = row ? this->*row->cellTemplate : nullptr;
    if (!tmpl) return nullptr;
    engine::SceneObject& object = scene().Instantiate(*tmpl, transform().position(),
                                                      engine::Quaternion(1, 0, 0, 0), &transform());
    Consumable* item = object.GetComponent<Consumable>();
    if (!item) {
        // A template without an item would leave a stray object on the cell.
        scene().Destroy(object);
        return nullptr;
    }
    item->OnCreate();
    SetConsumable(item);
    return item;
}

void Cell::SetConsumable(Consumable* consumable) {
    // Left in place, the old item's handler would empty the cell of its new item when the old one
    // is used.
    if (Consumable* previous = _consumable.get())
        previous->Use.Remove(this, &Cell::OnConsumableUsed);
    _consumable = consumable;
    if (consumable) {
        consumable->SetCell(this);
        consumable->Use.Add(this, &Cell::OnConsumableUsed);
    }
}

void Cell::OnConsumableUsed() {
    if (Consumable* held = _consumable.get()) held->Use.Remove(this, &Cell::OnConsumableUsed);
    _consumable = nullptr;
}

Consumable* Cell::GetConsumable() const {
    return _consumable.get();
}

void Cell::SetConsumableBack() {
    if (Consumable* held = _consumable.get()) held->transform().SetPosition(transform().position());
}

bool Cell::Destroy(int level) {
    StartRoutine(ShotWarning(level));
    if (level == 2 && grid) {
        // Every cell occupied at this moment, this one included: an occupied target receives
        // both strikes, its own level-2 one landing first (routines resume in start order).
        for (const engine::Ref<Cell>& cell : grid->grid)
            if (cell && cell->GetConsumable()) cell->Destroy(-1);
    }
    return true;
}

float Cell::ShotTimeLeft() const {
    return warnings_ > 0 ? nextStrike_ - engine::Time::time() : -1;
}

engine::Routine Cell::ShotWarning(int level) {
    PlayGameSound(GameSound::ShotWarning);  // as long as the wait: it ends on the strike
    const float strikeAt = engine::Time::time() + kWarningSeconds;
    // Shots at 10.0 and 10.5 strike at 11.3 and 11.8: the first sets nextStrike_ to 11.3, the
    // second only latestStrike_, which is copied over when the first lands.
    if (warnings_++ == 0) nextStrike_ = strikeAt;
    latestStrike_ = strikeAt;
    if (_view) _view->OnWarning(level);
    if (_consumable)
        if (EventManager* hub = EventManager::Instance()) hub->OnShoot();
    co_await engine::WaitForSeconds{kWarningSeconds};
    if (--warnings_ > 0) nextStrike_ = latestStrike_;
    if (Consumable* item = _consumable.get()) {
        ++strikesLanded_;
        item->Destroy(level);
        // Only a struck item sets the cell burning; a bomb on an empty cell, level 0 and the
        // spill-over -1 light no fire.
        if (level >= 1) StartRoutine(FireTimer());
        if (EventManager* hub = EventManager::Instance()) hub->OnCheckLoss();
    }
    PlayGameSound(level == 0 ? GameSound::Strike : GameSound::HeavyStrike);
    if (_view) {
        _view->OnWarningEnd();
        _view->OnBombExp();
    }
}

engine::Routine Cell::FireTimer() {
    _isFired = true;
    if (_view) _view->OnFire();
    co_await engine::WaitForSeconds{kFireSeconds};
    _isFired = false;
    if (_view) _view->OnFireEnd();
}

void Cell::Choose() {
    if (_view) _view->OnHighlight();
}
void Cell::ChooseEnd() {
    if (_view) _view->OnHighlightEnd();
}
void Cell::EmptyHighlighter() {
    if (_view) _view->OnEmptyHighlight();
}
void Cell::EmptyHighlighterEnd() {
    if (_view) _view->OnEmptyHighlightEnd();
}
