#pragma once
// While the fight camera shows only the enemy's half, a shot warned on one of the player's
// items cannot be seen on the board. This card at the bottom edge, over the threatened side,
// stands in for it: it slides to the column of the threatened cell and names the item and the
// seconds left before the strike (the soonest one when several are warned). Each warning it
// brings to the player's notice comes with a haptic pulse; the warning sound is the cell's own.
//
// It also keeps the tally of strikes that landed on the player's items, and of those whose
// warning ran, at any moment, while the player was aiming (the autoplayer reports the share).
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class LevelGrids;
namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

class ThreatIndicator : public engine::Component {
  public:
    static constexpr size_t kMaxCells = 16;  // cells of the player's grid that are watched

    engine::Ref<engine::SceneObject> _card;  // shown while a warning needs it
    engine::Ref<engine::RectTransform> _cardRect;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Canvas> _canvas;  // for the screen-to-canvas scale

    bool shown() const { return shownCell_ >= 0; }
    int shownCell() const { return shownCell_; }  // grid order; -1 while hidden
    float secondsLeft() const { return secondsLeft_; }
    int strikesLanded() const { return landed_; }
    int strikesLandedWhileAiming() const { return landedWhileAiming_; }

  protected:
    void Start() override;
    // After the frame's updates and routines, so that it reads this frame's strikes; the view
    // it stands in for is the camera's, which is chosen in the drawing step that follows.
    void LateUpdate() override;

  private:
    void Show(int cell, float secondsLeft, const char* itemName, float screenX);
    void Hide();

    int shownCell_ = -1;
    float secondsLeft_ = 0;
    int shownTenths_ = -1;  // the text is rewritten only when its figure changes
    std::string line_;
    int landed_ = 0;
    int landedWhileAiming_ = 0;
    struct Watch {
        int landed = 0;            // the cell's strike count when last looked at
        bool aimedDuring = false;  // the warning under way ran while the player aimed
        bool noticed = false;      // the card has shown it (and pulsed)
    };
    std::array<Watch, kMaxCells> watch_{};
    engine::Ref<LevelGrids> grids_;  // the level whose cells are watched: a new level starts over
};
