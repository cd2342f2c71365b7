/*
 * Unlinks an item from its cell before destroying its object, so the cell keeps no reference to
 * it.
 */
#include "board/ItemRemoval.h"

#include "board/Cell.h"
#include "engine/core/Scene.h"

void RemoveFromBoard(Consumable& item) {
    Cell* cell = item.GetCell();
    if (cell && cell->GetConsumable() == &item) cell->SetConsumable(nullptr);
    item.scene().Destroy(item.gameObject());
}
