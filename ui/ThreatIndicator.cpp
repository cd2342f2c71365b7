/*
 * Each late update walks the watched cells of the player's grid, adds newly landed strikes to the
 * running totals and picks the item whose warned shot has the least time left. While the fight
 * camera has priority, that cell's item name, countdown and screen column go to Show, which wakes
 * the card, writes its text and moves it; in other cases Hide puts it away. The records in watch_
 * carry strike counts and warning flags from frame to frame.
 */
#include "ui/ThreatIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/ItemTypes.h"
#include "board/LevelGrids.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "feedback/VibrationManager.h"
#include "flow/CameraController.h"

namespace {
const char* ItemName(const Consumable& item) {
    const ItemType* type = FindItemType(item.Type);
    return type ? type->spoken : "item";
}

// The player aims while the fight camera is on: it shows none of the player's cells.
bool Aiming() {
    const CameraController* view = CameraController::Instance();
    const engine::VirtualCamera* fight = view ? view->_fightCamera.get() : nullptr;
    return fight && fight->priority() >= CameraController::kFightPriority;
}
}  // namespace

void ThreatIndicator::Start() {
    Hide();
}

void ThreatIndicator::LateUpdate() {
    LevelGrids* grids = LevelGrids::Instance();
    if (!grids) {
        Hide();
        return;
    }
    if (grids_.get() != grids) {  // a new level: its cells start their counts afresh
        grids_ = grids;
        // Only the per-cell records are cleared; landed_ and landedWhileAiming_ keep adding up
        // across levels.
        watch_.fill({});
    }
    const bool aiming = Aiming();
    const engine::Camera* camera = engine::Camera::main();
    int soonest = -1;
    float soonestLeft = 0;
    const size_t count = std::min(grids->playerGrid.size(), kMaxCells);
    for (size_t i = 0; i < count; ++i) {
        const Cell* cell = grids->playerGrid[i].get();
        if (!cell) continue;
        Watch& w = watch_[i];
        // The cell's count is cumulative, so a count of 3 against a stored 1 adds 2. This must
        // come before the flags are cleared below, or a strike that ends its warning would lose
        // its aimedDuring mark.
        if (cell->StrikesLanded() > w.landed) {
            landed_ += cell->StrikesLanded() - w.landed;
            if (w.aimedDuring) landedWhileAiming_ += cell->StrikesLanded() - w.landed;
            w.landed = cell->StrikesLanded();
        }
        const float left = cell->ShotTimeLeft();
        if (left < 0) {
            // A negative time means no warning is running. The flags reset so that the next
            // warning pulses again, while the count stays so that old strikes are not added twice.
            w = {w.landed, false, false};
            continue;
        }
        if (aiming) w.aimedDuring = true;
        // On equal times the lower index wins. A cell without an item is never picked, so the item
        // can be dereferenced below.
        if (cell->GetConsumable() && (soonest < 0 || left < soonestLeft)) {
            soonest = static_cast<int>(i);
            soonestLeft = left;
        }
    }
    if (!aiming || soonest < 0 || !camera) {
        Hide();
        return;
    }
    const Cell* cell = grids->playerGrid[soonest].get();
    Watch& w = watch_[soonest];
    if (!w.noticed) {
        w.noticed = true;
        VibrationManager::Haptic(HapticTypes::RigidImpact);
    }
    const float screenX = camera->WorldToScreenPoint(cell->transform().position()).x;
    Show(soonest, soonestLeft, ItemName(*cell->GetConsumable()), screenX);
}

void ThreatIndicator::Show(int cell, float secondsLeft, const char* itemName, float screenX) {
    secondsLeft_ = secondsLeft;
    if (engine::SceneObject* card = _card.get(); card && !card->activeSelf()) card->SetActive(true);
    // Rounded up to tenths: 1.23 s gives 13 and reads "1.3", and the text does not reach 0.0 while
    // time remains.
    const int tenths = static_cast<int>(std::ceil(secondsLeft * 10));
    if (_text && (cell != shownCell_ || tenths != shownTenths_)) {
        char line[64];
        std::snprintf(line, sizeof line, "Your %s is hit in %d.%d s!", itemName, tenths / 10,
                      tenths % 10);
        line_.assign(line);  // into the capacity of the last figure: no allocation a tenth
        _text->SetText(line_);
    }
    shownCell_ = cell;
    shownTenths_ = tenths;
    if (engine::RectTransform* rect = _cardRect.get()) {
        const float scale = _canvas ? _canvas->scaleFactor() : 1;
        const float width = engine::Screen::width() / (scale > 0 ? scale : 1);
        const float half = rect->sizeDelta().x / 2;
        // Keeps x half a card from either edge: a 400-wide card on a 1080-wide canvas stays within
        // 200..880. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp requires, when the card is wider than the canvas.
        const float x =
            std::clamp(screenX / (scale > 0 ? scale : 1), half, std::max(half, width - half));
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

void ThreatIndicator::Hide() {
    // Forgetting the cell and figure makes the next Show write its text again.
    shownCell_ = -1;
    shownTenths_ = -1;
    if (engine::SceneObject* card = _card.get(); card && card->activeSelf()) card->SetActive(false);
}
