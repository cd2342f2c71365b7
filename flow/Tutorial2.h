#pragma once
// The second tutorial: buy a home, merge, dodge, attack. Like the first it advances on the
// hub's announcements only and restricts nothing on the board.
//
//   step  the player sees          does                          advanced by
//   1     home button, start home  buys a home                   1st purchase, Home
//                                                                (the opponent's home comes)
//   2     drag hint                merges the two homes          MergeConsumable (+100 coins,
//                                                                the opponent's bomb, warning)
//   3     dodge hint, warning      moves the home off cell 0     1st MoveConsumable: the
//                                                                scripted shot at cell 0
//   4     bomb button              buys a bomb, shoots the home  Win
//
// Every merge repeats step 2's coins and asks for the opponent's bomb; the dodge hint and the
// warning come only until the shot is fired (no second shot follows), and the warning goes
// when the shot has landed. The first move after a merge fires the shot. A move before any merge is
// only a move: firing then (at nothing, the opponent has no bomb yet) would leave the dodge hint of
// the later merge up for good. From the dodge on, TutorialBombStep keeps a bomb within reach. Its
// start cell is expected to be the player's cell 0, where the scripted shot aims.
#include <vector>

#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class Cell;
class Consumable;
class Tutorial2AI;
class TutorialBombStep;

class Tutorial2 : public engine::Component {
  public:
    static constexpr int kMergeReward = 100;

    int _createdConmsumablesCount = 0;  // purchase announcements since the tutorial started
    bool _shoted = false;               // the scripted shot has been fired
    int _pos = 0;  // kept as designer data; nothing reads it (the scripted shot aims at cell 0)
    engine::Ref<Consumable> _startHome;  // placed in the template, unshielded
    engine::Ref<Cell> _startCell;        // the player's cell 0
    engine::Ref<Tutorial2AI> _tutorialAI;
    std::vector<engine::Ref<Cell>> _otherCells;  // kept as designer data, as in Tutorial; unread
    engine::Ref<engine::SceneObject> _warning;   // shown when the opponent's bomb arrives
    engine::Ref<TutorialBombStep> _bombStep;     // may be none
    bool _merged = false;                        // a merge has brought the opponent's bomb

  protected:
    // Must run after the level's LevelGrids started: that start clears the hub's merge
    // listeners, and the merge handler has to subscribe after the clearing to be heard.
    void Start() override;

  private:
    void OnConsumableCreated(ConsumableType type);
    void OnHomeMerged();
    void OnMove();
    engine::Routine HideWarningWhenLanded();
};
