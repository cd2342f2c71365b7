#include "board/Grid.h"

#include "board/Cell.h"

void Grid::Start() {
    grid.clear();
    // Every cell among the descendants, inactive ones too: the scripts address cells by their
    // place in this order, which a hidden cell must not shift.
    for (Cell* cell : GetComponentsInChildren<Cell>(true)) {
        grid.emplace_back(cell);
        cell->grid = this;
    }
}
