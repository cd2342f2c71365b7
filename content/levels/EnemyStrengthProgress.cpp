/*
 * Polls the opponent's grid every frame instead of listening for board changes, and raises the
 * progress event from the result.
 */
#include "content/levels/EnemyStrengthProgress.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/LevelGrids.h"
#include "flow/LevelCompleteDetector.h"

namespace content {

float EnemyStrengthProgress::Share() {
    const LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return 0;
    int standing = 0, ruined = 0;
    for (const auto& cell : grids->opponentGrid) {
        const Consumable* item = cell ? cell->GetConsumable() : nullptr;
        // Skipped items enter neither sum. A standing level-2 item (3) and a ruined level-0 one
        // (1) give 1 / 4 = 0.25.
        if (!item || item->Type == ConsumableType::Bomb) continue;
        (item->IsDestoyed() ? ruined : standing) += item->Level + 1;
    }
    const int total = standing + ruined;
    return total == 0 ? 0.0f : static_cast<float>(ruined) / static_cast<float>(total);
}

void EnemyStrengthProgress::Start() {
    Update();
}

void EnemyStrengthProgress::Update() {
    const float share = Share();
    // The initial -1 lies outside 0 to 1, so the first call gets past this even when the share is
    // 0.
    if (share == reported_) return;
    reported_ = share;
    if (LevelCompleteDetector* detector = LevelCompleteDetector::Instance())
        detector->LevelProgressUpdateEvent.Raise(share);
}

}  // namespace content
