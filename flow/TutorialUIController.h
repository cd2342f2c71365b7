#pragma once
// The tutorials' hand on the HUD: shows and hides the three shop buttons and the six hints.
// Each operation sets the objects of its row and leaves the others as they are; the state
// after the operation is what counts, so an operation called out of turn is harmless.
//
//   operation             home bomb tools | toolCreating toolUsing homeCreating bombCreating
//                                         |   shooting dodging
//   Reset                  on   on   on   | off off off off off  -
//   TutorialStart          off  off  -    | on  -   -   -   -    -
//   TutorialToolsCreated   -    -    -    | off on  -   -   -    -
//   TutorialHomeFixed      -    on   off  | -   off -   on  -    -
//   TutorialBombCreated    -    off  -    | -   -   -   off on   -
//   OnShootingStart        -    -    -    | -   -   -   -   off  -
//   Tutorial2Start         Reset, then on off off | off off on off off -
//   Tutorial2HomeCreated   off  -    -    | -   on  off -   -    -
//   TutorialHomeMerged     -    -    -    | -   off -   -   -    on
//   TutorialDodged         -    on   -    | -   -   -   -   -    off
//   TutorialHomeCreated    off  on   -    | -   -   off on  -    -
//   EndTutorial2           -    -    -    | -   -   off -   -    -   and hides the HUD's panel
//   TutorialBombLost       -    on   -    | -   -   -   on  off  -
//   TutorialBombHeld       -    -    -    | -   -   -   off on   -
//
// The last two keep the closing attack of both tutorials within reach (TutorialBombStep).
//
// It lives as long as the main scene; subscriptions made on its behalf by the first tutorial
// (OnShootingStart on FightStart, Reset on LevelLoad) therefore outlive that tutorial's level.
#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class TutorialUIController : public Singleton<TutorialUIController> {
  public:
    // The scene objects of the three shop buttons.
    engine::Ref<engine::SceneObject> _homeButton;
    engine::Ref<engine::SceneObject> _bombButton;
    engine::Ref<engine::SceneObject> _toolsButton;
    // The hints; an unset one is passed over.
    engine::Ref<engine::SceneObject> _toolCreating;  // buy a tools item
    engine::Ref<engine::SceneObject> _toolUsing;     // drag the new item onto the other one
    engine::Ref<engine::SceneObject> _homeCreating;  // buy a home
    engine::Ref<engine::SceneObject> _bombCreating;  // buy a bomb
    engine::Ref<engine::SceneObject> _shooting;      // drag the bomb onto the opponent
    engine::Ref<engine::SceneObject> _dodging;       // move the item off the threatened cell
    // The look of the second tutorial's warning: a HUD card its level's warning object shows
    // over the threatened cell.
    engine::Ref<engine::SceneObject> _warningCard;

    void Reset();
    void TutorialStart();
    void TutorialToolsCreated();
    void TutorialHomeFixed();
    void TutorialBombCreated();
    void OnShootingStart();
    void Tutorial2Start();
    void Tutorial2HomeCreated();
    void TutorialHomeMerged();
    void TutorialDodged();
    void TutorialHomeCreated();
    void EndTutorial2();
    void TutorialBombLost();  // no bomb left: buy another
    void TutorialBombHeld();  // a bomb on the board: carry it to the enemy
};
