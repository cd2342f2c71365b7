#pragma once
// The player of the apple example: a health count shown on a world-space text. The player's
// scene object carries the tag "Player" and a body, so that apples can touch it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/WorldText.h"

namespace engine {
struct Collision;
}

class StateMachineExamplePlayerController : public engine::Component {
  public:
    engine::Ref<engine::WorldText> _healthText;  // may be none: the health is then not shown
    int _health = 0;

    void AddHealth();
    void DetractHealth();

    // Whether the other object of a contact is the player (tagged "Player").
    static bool IsPlayer(const engine::Collision& collision);
    // The touched player's controller; none when the object is not the player or has none.
    static StateMachineExamplePlayerController* Of(const engine::Collision& collision);

  protected:
    void Start() override;

  private:
    void RefreshText();
};
