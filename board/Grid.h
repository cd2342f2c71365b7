#pragma once
// The cells of one grid, on the parent of those cells.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Cell;

class Grid : public engine::Component {
  public:
    // Every Cell among this object's active descendants, depth first in hierarchy order (the
    // grid order the opponent's scripts address by index); read once, on the first frame.
    std::vector<engine::Ref<Cell>> grid;

  protected:
    void Start() override;
};
