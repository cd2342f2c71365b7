#pragma once
// The first tutorial: repair, buy a bomb, shoot. It advances on the hub's announcements, never
// on timers, and restricts nothing on the board: it only switches hints and shop buttons,
// gives coins and moves the opponent.
//
//   step  the player sees                     does                   advanced by
//   1     tools button, ruined start home      buys tools             1st purchase, Tools
//   2     drag hint                            repairs the home       FixConsumable (+130 coins)
//   3     bomb button                          buys a bomb            1st purchase, Bomb
//                                                                     (the opponent's home comes)
//   4     shoot hint                           carries it to the foe  FightStart
//   5     the opponent's home                  drops the bomb on it   Win
//
// From the repair on, TutorialBombStep keeps a bomb within reach: a bomb dropped on an empty
// cell, or a fight left without a shot, brings back the Bomb button or the shoot hint. The
// opponent's home comes with the first bomb, however many tools were bought before it (counting
// purchases would leave a player who bought two tools without an enemy to beat).
#include <vector>

#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Cell;
class Consumable;
class TutorialAI;
class TutorialBombStep;

class Tutorial : public engine::Component {
  public:
    static constexpr int kRepairReward = 130;

    int _createdConmsumablesCount = 0;   // purchase announcements since the tutorial started
    engine::Ref<Consumable> _startHome;  // placed in the template, unshielded
    engine::Ref<Cell> _startCell;        // the player's cell that receives it
    // Kept as part of the tutorial's designer data; nothing reads them, the steps work through
    // `_startCell` and the hub's announcements alone.
    engine::Ref<engine::SceneObject> _newCell;
    std::vector<engine::Ref<Cell>> _otherCells;
    engine::Ref<TutorialAI> _tutorialAI;
    engine::Ref<TutorialBombStep> _bombStep;  // may be none: no help once the bomb is gone
    bool _bombBought = false;                 // the opponent's home has been asked for

  protected:
    void Start() override;

  private:
    void OnConsumableCreated(ConsumableType type);
    void OnHomeFixed();
};
