/*
 * Turns the announcements of the hub and the outcome relay into priority changes on one camera.
 */
#include "flow/CameraController.h"

#include "board/EventManager.h"
#include "engine/render/VirtualCamera.h"
#include "flow/LevelCompleteDetector.h"

void CameraController::Start() {
    EventManager* events = EventManager::Instance();
    events->FightStart.Add(this, &CameraController::Fight);
    // The hub must exist by now, but the relay may be none: then, of these subscriptions, only
    // FightEnd brings the view back.
    if (LevelCompleteDetector* detector = LevelCompleteDetector::Instance()) {
        detector->LevelCompletedEvent.Add(this, &CameraController::Back);
        detector->LevelFailedEvent.Add(this, &CameraController::Back);
    }
    events->FightEnd.Add(this, &CameraController::Back);
}

void CameraController::Fight() {
    if (_fightCamera) _fightCamera->SetPriority(kFightPriority);
}

void CameraController::Back() {
    if (_fightCamera) _fightCamera->SetPriority(kBackPriority);
}
