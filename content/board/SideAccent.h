#pragma once
// Tells the two sides' homes apart at a glance: the home's banners take the colour of the
// tiles it stands on (blue on the player's grid, red on the enemy's). Both sides build homes
// from one template, so the side is read from the cell that holds the item, and the colour
// follows it on a move or a merge. Acts only when the side changes; the colours' materials are
// shared, so a recolouring allocates nothing once each has been made.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace content {

class SideAccent : public engine::Component {
  public:
    std::vector<engine::Ref<engine::MeshRenderer>> _parts;  // the banners of every level

  protected:
    void LateUpdate() override;

  private:
    enum class Side { Unknown, None, Player, Opponent };
    Side side_ = Side::Unknown;
};

}  // namespace content
