#pragma once
// The game event hub: the board, the drag input, the opponent, the level flow, the camera, the
// HUD and the tutorials learn what happened through these ten events without knowing each
// other. It lives in the persistent scene, so its listener lists outlive levels; listeners of a
// level template go silent when their level is destroyed (engine::Event drops handlers whose
// owner is gone).
//
// Subscribe with `EventManager::Instance()->CheckLoss.Add(this, &C::Handler)`, unsubscribe with
// `Remove` (the most recent occurrence). Raising follows engine::Event: in subscription order, on
// the list as it stood when the raise began, nothing when there are no listeners.
#include "board/ConsumableType.h"
#include "board/Singleton.h"
#include "engine/core/Event.h"

class EventManager : public Singleton<EventManager> {
  public:
    engine::Event<> FightStart;  // the player carried a bomb into the fight zone
    engine::Event<> FightEnd;    // the fight phase ends
    engine::Event<> Shot;        // a shot warning started on a cell holding an item
    engine::Event<> CheckLoss;   // a cell holding an item exploded: examine the grids
    engine::Event<> Loss;        // the player's grid holds no surviving item
    engine::Event<> Win;         // the opponent's grid holds no surviving item
    engine::Event<ConsumableType> BuyConsumable;  // bought, or placed as the starting home
    engine::Event<> FixConsumable;                // a destroyed item was repaired
    engine::Event<> MergeConsumable;  // two equal items merged into one of the next level
    engine::Event<> MoveConsumable;   // the player is moving an item to an empty cell

    void OnFightStart();
    void OnFightEnd();
    void OnShoot();  // raises Shot
    void OnCheckLoss();
    void OnLoss();
    void OnWin();
    void OnBuyConsumable(ConsumableType type);
    void OnFixConsumable();
    void OnMergeConsumable();
    void OnMoveConsumable();

    // Empties the listener lists of CheckLoss and MergeConsumable and no other: at every level
    // start it drops the previous level's grid service and the previous tutorial's merge
    // listener. A listener of the new level must subscribe to these two after this call.
    void DeleteOnCheckLossSubscriptions();

    // How often each On... operation ran since the hub was made, listeners or not: a trace for
    // the state dump and for tests, read nowhere in play.
    struct Trace {
        int FightStart = 0, FightEnd = 0, Shot = 0, CheckLoss = 0, Loss = 0, Win = 0,
            BuyConsumable = 0, FixConsumable = 0, MergeConsumable = 0, MoveConsumable = 0;
    };
    const Trace& trace() const { return trace_; }

  private:
    Trace trace_;
};
