#include "flow/Tutorial2.h"

#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "flow/LevelManager.h"
#include "flow/Tutorial2AI.h"
#include "flow/TutorialBombStep.h"
#include "flow/TutorialReward.h"
#include "flow/TutorialUIController.h"

void Tutorial2::Start() {
    TutorialUIController* ui = TutorialUIController::Instance();
    if (ui) ui->Tutorial2Start();
    // From now on a level load no longer resets the tutorial objects; without a subscription
    // left by the first tutorial this removes nothing.
    if (LevelManager* levels = LevelManager::Instance(); levels && ui)
        levels->LevelLoad.Remove(ui, &TutorialUIController::Reset);

    Consumable* home = _startHome.get();
    if (Cell* cell = _startCell.get()) cell->SetConsumable(home);
    if (home)
        if (Controllers* accounts = Controllers::Instance())
            home->Activate(accounts->_player.get());

    EventManager* hub = EventManager::Instance();
    hub->BuyConsumable.Add(this, &Tutorial2::OnConsumableCreated);
    hub->MergeConsumable.Add(this, &Tutorial2::OnHomeMerged);
    hub->MoveConsumable.Add(this, &Tutorial2::OnMove);
}

void Tutorial2::OnConsumableCreated(ConsumableType type) {
    if (type == ConsumableType::Home && _createdConmsumablesCount == 0) {
        if (TutorialUIController* ui = TutorialUIController::Instance()) ui->Tutorial2HomeCreated();
        if (Tutorial2AI* ai = _tutorialAI.get()) ai->CreateFirstHome();
    }
    ++_createdConmsumablesCount;
}

void Tutorial2::OnHomeMerged() {
    _merged = true;
    // Once the scripted shot is fired no other comes: a later merge only pays.
    if (!_shoted)
        if (TutorialUIController* ui = TutorialUIController::Instance()) ui->TutorialHomeMerged();
    if (Tutorial2AI* ai = _tutorialAI.get()) ai->CreateFirstBomb();
    GiveTutorialReward(kMergeReward);
    if (engine::SceneObject* warning = _warning.get(); warning && !_shoted)
        warning->SetActive(true);
}

void Tutorial2::OnMove() {
    if (_shoted || !_merged) return;
    _shoted = true;
    if (Tutorial2AI* ai = _tutorialAI.get()) ai->Shoot();
    StartRoutine(HideWarningWhenLanded());
    if (TutorialUIController* ui = TutorialUIController::Instance()) ui->TutorialDodged();
    if (TutorialBombStep* step = _bombStep.get()) step->Begin();
}

engine::Routine Tutorial2::HideWarningWhenLanded() {
    // The shot warns on the start cell until its strike: the warning's moment ends with it.
    const engine::Ref<CellView> view = _startCell ? _startCell->_view.get() : nullptr;
    while (view && view->_warning && view->_warning->activeSelf()) co_await engine::NextFrame{};
    if (engine::SceneObject* warning = _warning.get()) warning->SetActive(false);
}
