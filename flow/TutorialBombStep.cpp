/*
 * Polls the board every frame and reduces it to one state, which Update compares with the last one
 * handled, so hints change only on a transition. Handlers registered in Start supply the fight and
 * decision flags; the rest is read from the grids and the shop button.
 */
#include "flow/TutorialBombStep.h"

#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "board/LevelGrids.h"
#include "economy/ConsumableUI.h"
#include "flow/TutorialUIController.h"

void TutorialBombStep::Start() {
    EventManager* hub = EventManager::Instance();
    // Either outcome sets decided_, which nothing here resets, so a later Begin does not bring the
    // hints back.
    hub->Win.Add(this, &TutorialBombStep::OnDecided);
    hub->Loss.Add(this, &TutorialBombStep::OnDecided);
    hub->FightStart.Add(this, &TutorialBombStep::OnFightStart);
    hub->FightEnd.Add(this, &TutorialBombStep::OnFightEnd);
}

void TutorialBombStep::Begin() {
    begun_ = true;
    // Current never returns Unknown, so the next state found counts as a change, even if it equals
    // the one before Begin.
    shown_ = Bomb::Unknown;
    Update();
}

void TutorialBombStep::Update() {
    // Without a surviving enemy item the level is decided, or its enemy has not come yet
    // (the first tutorial's comes with the first bomb): the tutorial's own steps lead.
    if (!begun_ || decided_ || !EnemyStands()) return;
    const Bomb now = Current();
    if (now == shown_) return;
    // Carried and InFight are stored too, though they show nothing: in the sequence OnBoard,
    // InFight, OnBoard the last step is again a change and brings back the shoot hint.
    shown_ = now;
    TutorialUIController* ui = TutorialUIController::Instance();
    if (!ui) return;
    if (now == Bomb::None) ui->TutorialBombLost();
    if (now == Bomb::OnBoard) ui->TutorialBombHeld();
}

TutorialBombStep::Bomb TutorialBombStep::Current() const {
    if (PlayerHasBomb()) return fighting_ ? Bomb::InFight : Bomb::OnBoard;
    // A bomb fired and still falling counts as carried: it may yet win.
    return ShopCarriesBomb() || BombFalling() ? Bomb::Carried : Bomb::None;
}

bool TutorialBombStep::EnemyStands() {
    const LevelGrids* grids = LevelGrids::Instance();
    return grids && LevelGrids::HasSurvivingItem(grids->opponentGrid);
}

bool TutorialBombStep::BombFalling() {
    const LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return false;
    for (const auto& cell : grids->opponentGrid) {
        const CellView* view = cell ? cell->_view.get() : nullptr;
        // The player's shot is traced on the opponent's side, by an active warning over one of its
        // cells.
        if (view && view->_warning && view->_warning->activeSelf()) return true;
    }
    return false;
}

bool TutorialBombStep::PlayerHasBomb() {
    const LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return false;
    for (const auto& cell : grids->playerGrid) {
        const Consumable* item = cell ? cell->GetConsumable() : nullptr;
        // A bomb already destroyed but still held by its cell does not count.
        if (item && item->Type == ConsumableType::Bomb && !item->IsDestoyed()) return true;
    }
    return false;
}

bool TutorialBombStep::ShopCarriesBomb() {
    const TutorialUIController* ui = TutorialUIController::Instance();
    const engine::SceneObject* button = ui ? ui->_bombButton.get() : nullptr;
    const ConsumableUI* shop = button ? button->GetComponent<ConsumableUI>() : nullptr;
    return shop && shop->_isDrag;
}
