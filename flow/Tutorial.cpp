/*
 * Plays the first tutorial by answering the hub's announcements. Start places the ruined home and
 * subscribes, and from then on the handlers run only when the hub calls them. The purchase handler
 * picks hints by type and by what was bought before, while the repair handler pays the reward and
 * starts the bomb step.
 */
#include "flow/Tutorial.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "flow/LevelManager.h"
#include "flow/TutorialAI.h"
#include "flow/TutorialBombStep.h"
#include "flow/TutorialReward.h"
#include "flow/TutorialUIController.h"

void Tutorial::Start() {
    TutorialUIController* ui = TutorialUIController::Instance();
    if (ui) ui->TutorialStart();

    Consumable* home = _startHome.get();
    if (Cell* cell = _startCell.get()) cell->SetConsumable(home);
    if (home) {
        // Ruined from the first frame, so the income starts only with the repair.
        home->Destroy(0);
        if (Controllers* accounts = Controllers::Instance())
            home->Activate(accounts->_player.get());
    }

    EventManager* hub = EventManager::Require("Tutorial");
    // Without a hub the home is already placed, but no later step can advance.
    if (!hub) return;
    hub->BuyConsumable.Add(this, &Tutorial::OnConsumableCreated);
    hub->FixConsumable.Add(this, &Tutorial::OnHomeFixed);
    if (ui) {
        // On the HUD's behalf: these outlive the level (the second tutorial removes Reset).
        hub->FightStart.Add(ui, &TutorialUIController::OnShootingStart);
        if (LevelManager* levels = LevelManager::Instance())
            levels->LevelLoad.Add(ui, &TutorialUIController::Reset);
    }
}

void Tutorial::OnConsumableCreated(ConsumableType type) {
    TutorialUIController* ui = TutorialUIController::Instance();
    if (type == ConsumableType::Bomb && !_bombBought) {
        _bombBought = true;
        if (ui) ui->TutorialBombCreated();
        if (TutorialAI* ai = _tutorialAI.get()) ai->CreateFirstHome();
    } else if (type == ConsumableType::Tools && _createdConmsumablesCount == 0) {
        if (ui) ui->TutorialToolsCreated();
    }
    // Every type counts, so a bomb bought first makes this 1 and a later tools purchase no longer
    // brings the drag hint.
    ++_createdConmsumablesCount;
}

void Tutorial::OnHomeFixed() {
    if (TutorialUIController* ui = TutorialUIController::Instance()) ui->TutorialHomeFixed();
    GiveTutorialReward(kRepairReward);
    // Unsubscribing keeps the 130 coins a single payment: later repairs no longer reach this
    // handler.
    if (EventManager* hub = EventManager::Instance())
        hub->FixConsumable.Remove(this, &Tutorial::OnHomeFixed);
    if (TutorialBombStep* step = _bombStep.get()) step->Begin();
}
