#include "content/levels/SecondTutorialEnd.h"

#include "flow/LevelManager.h"
#include "flow/TutorialUIController.h"

namespace content {

void SecondTutorialEnd::Start() {
    // Bound to this component: the binding goes with the level's template.
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelUpEvent.Add(this, &SecondTutorialEnd::OnLevelUp);
}

void SecondTutorialEnd::OnLevelUp(int) {
    if (TutorialUIController* tutorial = TutorialUIController::Instance()) tutorial->EndTutorial2();
}

}  // namespace content
