#include "flow/TutorialUIController.h"

#include "engine/core/ServiceSlot.h"
#include "flow/IGameHud.h"

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void TutorialUIController::Reset() {
    SetShown(_homeButton, true);
    SetShown(_bombButton, true);
    SetShown(_toolsButton, true);
    SetShown(_toolCreating, false);
    SetShown(_toolUsing, false);
    SetShown(_homeCreating, false);
    SetShown(_bombCreating, false);
    SetShown(_shooting, false);
}

void TutorialUIController::TutorialStart() {
    SetShown(_homeButton, false);
    SetShown(_bombButton, false);
    SetShown(_toolCreating, true);
}

void TutorialUIController::TutorialToolsCreated() {
    SetShown(_toolCreating, false);
    SetShown(_toolUsing, true);
}

void TutorialUIController::TutorialHomeFixed() {
    SetShown(_bombButton, true);
    SetShown(_toolsButton, false);
    SetShown(_toolUsing, false);
    SetShown(_bombCreating, true);
}

void TutorialUIController::TutorialBombCreated() {
    SetShown(_bombButton, false);
    SetShown(_bombCreating, false);
    SetShown(_shooting, true);
}

void TutorialUIController::OnShootingStart() {
    SetShown(_shooting, false);
}

void TutorialUIController::Tutorial2Start() {
    Reset();  // every button on, every hint but the dodge hint off
    SetShown(_bombButton, false);
    SetShown(_toolsButton, false);
    SetShown(_homeCreating, true);
}

void TutorialUIController::Tutorial2HomeCreated() {
    SetShown(_homeButton, false);
    SetShown(_toolUsing, true);
    SetShown(_homeCreating, false);
}

void TutorialUIController::TutorialHomeMerged() {
    SetShown(_toolUsing, false);
    SetShown(_dodging, true);
}

void TutorialUIController::TutorialDodged() {
    SetShown(_bombButton, true);
    SetShown(_dodging, false);
}

void TutorialUIController::TutorialHomeCreated() {
    SetShown(_homeButton, false);
    SetShown(_bombButton, true);
    SetShown(_homeCreating, false);
    SetShown(_bombCreating, true);
}

void TutorialUIController::EndTutorial2() {
    SetShown(_homeCreating, false);
    if (IGameHud* hud = engine::ServiceSlot<IGameHud>::Get()) hud->HideTutorial();
}

void TutorialUIController::TutorialBombLost() {
    SetShown(_bombButton, true);
    SetShown(_bombCreating, true);
    SetShown(_shooting, false);
}

void TutorialUIController::TutorialBombHeld() {
    SetShown(_bombCreating, false);
    SetShown(_shooting, true);
}
