/*
 * Switches HUD objects through one helper that passes over unset ones. No current step is stored,
 * so visibility carries over from earlier calls and repeating a call changes nothing. EndTutorial2
 * also reaches beyond these objects, to the HUD found through its service slot.
 */
#include "flow/TutorialUIController.h"

#include "engine/core/ServiceSlot.h"
#include "flow/IGameHud.h"

namespace {
void Set(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void TutorialUIController::Reset() {
    Set(_homeButton, true);
    Set(_bombButton, true);
    Set(_toolsButton, true);
    Set(_toolCreating, false);
    Set(_toolUsing, false);
    Set(_homeCreating, false);
    Set(_bombCreating, false);
    Set(_shooting, false);
}

void TutorialUIController::TutorialStart() {
    Set(_homeButton, false);
    Set(_bombButton, false);
    Set(_toolCreating, true);
}

void TutorialUIController::TutorialToolsCreated() {
    Set(_toolCreating, false);
    Set(_toolUsing, true);
}

// The home button has been off since TutorialStart, so turning tools off leaves the bomb button as
// the only one on.
void TutorialUIController::TutorialHomeFixed() {
    Set(_bombButton, true);
    Set(_toolsButton, false);
    Set(_toolUsing, false);
    Set(_bombCreating, true);
}

void TutorialUIController::TutorialBombCreated() {
    Set(_bombButton, false);
    Set(_bombCreating, false);
    Set(_shooting, true);
}

void TutorialUIController::OnShootingStart() {
    Set(_shooting, false);
}

void TutorialUIController::Tutorial2Start() {
    // Has to come first: it turns all three buttons on, and the lines below take two back, leaving
    // only the home button.
    Reset();  // every button on, every hint but the dodge hint off
    Set(_bombButton, false);
    Set(_toolsButton, false);
    Set(_homeCreating, true);
}

void TutorialUIController::Tutorial2HomeCreated() {
    Set(_homeButton, false);
    Set(_toolUsing, true);
    Set(_homeCreating, false);
}

void TutorialUIController::TutorialHomeMerged() {
    Set(_toolUsing, false);
    Set(_dodging, true);
}

void TutorialUIController::TutorialDodged() {
    Set(_bombButton, true);
    Set(_dodging, false);
}

void TutorialUIController::TutorialHomeCreated() {
    Set(_homeButton, false);
    Set(_bombButton, true);
    Set(_homeCreating, false);
    Set(_bombCreating, true);
}

void TutorialUIController::EndTutorial2() {
    Set(_homeCreating, false);
    // The slot can be empty; then only the hint above is switched off.
    if (IGameHud* hud = engine::ServiceSlot<IGameHud>::Get()) hud->HideTutorial();
}

// Exactly reverses the three switches of TutorialBombCreated.
void TutorialUIController::TutorialBombLost() {
    Set(_bombButton, true);
    Set(_bombCreating, true);
    Set(_shooting, false);
}

// Unlike TutorialBombCreated, this leaves the bomb button alone, so it stays on after
// TutorialBombLost.
void TutorialUIController::TutorialBombHeld() {
    Set(_bombCreating, false);
    Set(_shooting, true);
}
