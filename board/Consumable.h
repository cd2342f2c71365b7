#pragma once
// A board item: a Home, a Bomb, or a Tools item (class Shield). It holds the rules of what a
// drop, a hit, a repair and a shield do to an item; its cell runs the shot and calls in.
//
// State: a level 0..2 (0 at creation, +1 per merge) and four independent flags:
//   active    set by Activate, never cleared: only an active Home earns.
//   destroyed set by an unshielded hit, cleared by a repair; a destroyed Bomb or Tools item
//             leaves the board at once, a Home stays as a ruin.
//   shielded  set by a Tools 1 or 2 drop, cleared by the next hit (which it absorbs).
//   fired     set by every hit of level 1, 2 or -1 (shielded or not) for 5 s, each hit with its
//             own timer (the first to end clears it); a Tools 0 drop puts it out.
#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Cell;
class Controller;
class ConsumableView;

class Consumable : public engine::Component {
  public:
    bool _isActive = false;               // may be preset on items the designer places in the scene
    engine::Ref<Controller> _controller;  // the side that activated the item; none until then
    bool _isDestroyed = false;            // may be preset by the designer
    bool _isShielded = false;
    bool _isFired = false;
    engine::Ref<Cell> _cell;  // the cell that holds the item
    engine::Ref<ConsumableView> _view;
    ConsumableType Type = ConsumableType::Null;
    int Level = 0;
    engine::Event<> Use;  // the item was used up (a bomb fired); the holding cell listens
    // Raised with Pos each time a Home (or a plain Consumable) is destroyed.
    engine::Event<int> DestroyEvent;
    int Pos = 0;  // the index of the item's cell where the opponent builds it; otherwise 0

    virtual void Activate(Controller* controller);
    virtual void StartMoving() {}
    virtual void EndMoving() {}
    // Raises Use (the cell forgets the item), then destroys the item's object.
    virtual void OnUse();
    // A burning item only has its fire put out (false); otherwise it is repaired (true).
    virtual bool OnFix();
    virtual void OnHeal() {}
    virtual void OnRain();
    virtual void OnShield();
    virtual void OnBreakShield();
    virtual engine::Routine FireTimer();
    virtual void OnCreate();
    virtual void MergeFeedback();
    virtual void DestroyFeedback();

    // `this` is the item on the target cell, `consumable` the one dropped onto it. True when the
    // drop was consumed (the caller then removes and destroys the dropped item); false leaves
    // both items as they were.
    bool Merge(Consumable* consumable);
    // A hit by an explosion of a bomb of `level` 0..2, or -1 for a level-2 bomb's spill-over.
    void Destroy(int level);
    bool IsDestoyed() const { return _isDestroyed; }
    void SetCell(Cell* cell);
    Cell* GetCell() const;

  private:
    // Tools 1: this item; Tools 2: this and up to three more unshielded items of its grid.
    void ShieldFromTools(int toolsLevel);
};
