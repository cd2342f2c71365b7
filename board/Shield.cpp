/*
 * Destruction feedback here is just removal of the item from its board.
 */
#include "board/Shield.h"

#include "board/ItemRemoval.h"

void Shield::DestroyFeedback() {
    RemoveFromBoard(*this);
}
