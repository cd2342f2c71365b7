#pragma once
// The player's drags on the own grid, on the interface element over the play area: a press on
// an own item picks it up, the item follows the pointer on the ground and the empty cell under
// it is highlighted; the release on an empty player cell moves it there, on another item
// applies the drop rules (merge, repair, put out, shield), anywhere else puts it back. A
// picked-up bomb shows the fight zone; once the fight starts the drag belongs to Shooting.
//
//   released over              dragged item   outcome (outside the fight)
//   no player cell             any            back to its cell
//   empty player cell          intact         moved there, MoveConsumable raised first
//   empty player cell          destroyed      back
//   occupied player cell       any            Merge decides: consumed on true, back on false
//   its own cell               any            back (Merge refuses an item dropped on itself)
//
// A drag always ends cleanly, also when it is not released as a drop: entering the end-fight
// zone, a pause, or the carried item leaving the board (a hit on its cell) cancels it. A cancel
// puts the item back on its own cell, hides the fight zone and ends a fight under way (the
// view and the shop come back); the release that follows changes nothing.
//
// Rays: the press ray through the pointer itself; the ground ray through pointer + _offset;
// the cell ray through pointer + _offset + 50 pixels up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandlers.h"

class Cell;

class Merging : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
  public:
    static constexpr float kCellRayLift = 50;  // pixels

    engine::Ref<Cell> _firstChosenCell;   // the cell whose item is dragged
    engine::Ref<Cell> _secondChosenCell;  // the player cell it was released on
    engine::Ref<Cell> _choosingCell;      // the empty cell highlighted under the item
    bool _isDrag = false;
    bool _isFightStarted = false;
    engine::Vector3 _offset{0, 0, 0};  // screen pixels; designer setting

    // Pointer notifications of the play-area element.
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Ends the drag under way as a cancel (see above); nothing when no drag is under way.
    void CancelDrag();

  protected:
    void Start() override;
    // Moves the dragged item with the pointer and keeps the highlight under it.
    void Update() override;

  private:
    void CheckMerge();
    void OnFightStart();
    void OnFightEnd();
    void EndHighlight();
};
