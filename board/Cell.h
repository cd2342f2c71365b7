#pragma once
// One slot of a grid. It creates items from its own templates, holds at most one, and carries
// out the shots aimed at it: a 1.3 s warning with a falling bomb, then the explosion that hits
// whatever item the cell holds at that moment (an item moved away escapes, one moved in is
// hit), and for bombs of level 1 or more a 5 s fire that keeps new items off the cell.
//
// The cell's object carries a collider for pointer rays and the tag "PlayerCell" or
// "OpponentCell", by which the drag input tells the sides apart.
#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

class CellView;
class Consumable;
class Grid;

class Cell : public engine::Component {
  public:
    static constexpr float kWarningSeconds = 1.3f;
    static constexpr float kFireSeconds = 5.0f;
    static constexpr float kPopInSeconds = 0.7f;

    engine::Ref<Consumable> _consumable;  // the held item, or none
    bool _isFired = false;                // burning: no new item is accepted
    // The item templates this cell creates, one per type; owned by the scene.
    const engine::Template* _home = nullptr;
    const engine::Template* _bomb = nullptr;
    const engine::Template* _tools = nullptr;
    engine::Ref<CellView> _view;
    engine::Ref<Grid> grid;  // set by the grid on its first frame

    // True when the cell holds no item and is not burning.
    bool Check() const;
    // The new item (at level 0, not activated), or none when the cell is occupied or burning,
    // or has no template for `type`.
    Consumable* CreateConsumable(ConsumableType type);
    // Holds `consumable` (or none). The cell listens to the Use event of the item it holds and
    // of that one only.
    void SetConsumable(Consumable* consumable);
    Consumable* GetConsumable() const;
    // Puts the held item's object back at the cell's position after a drag.
    void SetConsumableBack();
    // A shot of a bomb of `level` at this cell; a level-2 shot also strikes every occupied cell
    // of the grid with the spill-over level -1, which never spreads further. Always true.
    bool Destroy(int level);

    void Choose();
    void ChooseEnd();
    void EmptyHighlighter();
    void EmptyHighlighterEnd();

    virtual engine::Routine FireTimer();
    engine::Routine ShotWarning(int level);

    // Seconds of game time until the next strike of the warnings under way on this cell;
    // negative while none is under way. With more than two overlapping warnings, those after
    // the first strike read as the latest one's.
    float ShotTimeLeft() const;
    // Strikes that found an item in this cell since the cell was made.
    int StrikesLanded() const { return strikesLanded_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnConsumableUsed();

    int warnings_ = 0;        // warnings under way
    float nextStrike_ = 0;    // game time of the first of them to strike
    float latestStrike_ = 0;  // game time of the last of them to strike
    int strikesLanded_ = 0;
};
