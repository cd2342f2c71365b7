#include "board/Grid.h"

#include "board/Cell.h"

void Grid::Start() {
    grid.clear();
    for (Cell* cell : GetComponentsInChildren<Cell>()) {
        grid.emplace_back(cell);
        cell->grid = this;
    }
}
