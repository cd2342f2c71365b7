#include "flow/Tutorial2.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "flow/LevelManager.h"
#include "flow/Tutorial2AI.h"
#include "flow/TutorialBombStep.h"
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
    if (TutorialUIController* ui = TutorialUIController::Instance()) ui->TutorialHomeMerged();
    if (Tutorial2AI* ai = _tutorialAI.get()) ai->CreateFirstBomb();
    if (Controllers* accounts = Controllers::Instance())
        if (Controller* player = accounts->_player.get()) player->GenerateCoin(kMergeReward);
    if (engine::SceneObject* warning = _warning.get()) warning->SetActive(true);
}

void Tutorial2::OnMove() {
    if (_shoted || !_merged) return;
    _shoted = true;
    if (Tutorial2AI* ai = _tutorialAI.get()) ai->Shoot();
    if (TutorialUIController* ui = TutorialUIController::Instance()) ui->TutorialDodged();
    if (TutorialBombStep* step = _bombStep.get()) step->Begin();
}
