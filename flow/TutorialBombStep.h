#pragma once
// The attack that ends both tutorials, kept within reach until the level is decided. A bomb
// can be used up without a win (dropped on an empty enemy cell) and a fight can end without a
// shot; the tutorials' own steps advance only once, so without this the player could be left
// with no bomb, no Bomb button and no hint while the coins keep rising.
//
//   the player's bomb                  hints and buttons
//   none on the board, none carried    Bomb button and the buy-bomb hint come back
//   on the board, outside the fight    the shoot hint comes back
//   carried from the shop, in a fight, left as they are
//   or fired and still falling
//
// Inactive until its tutorial calls Begin (the first after the repair, the second after the
// dodge); it acts on changes only, so the tutorials' own operations keep their say in between.
#include "engine/core/Component.h"

class TutorialBombStep : public engine::Component {
  public:
    void Begin();
    bool begun() const { return begun_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    enum class Bomb { Unknown, None, Carried, OnBoard, InFight };
    Bomb Current() const;
    static bool PlayerHasBomb();
    static bool ShopCarriesBomb();
    static bool EnemyStands();
    static bool BombFalling();
    void OnDecided() { decided_ = true; }
    void OnFightStart() { fighting_ = true; }
    void OnFightEnd() { fighting_ = false; }

    bool begun_ = false;
    bool decided_ = false;  // won or lost: the panels take over
    bool fighting_ = false;
    Bomb shown_ = Bomb::Unknown;
};
