/*
 * Places a card with the refusal's words near the release point and starts a timed routine that
 * hides it. A counter shared by the showing call and the routines lets only the routine started
 * last hide the card. In a tutorial, an off-the-grid refusal over a shop button also sends the
 * demonstration hand to a free tile.
 */
#include "ui/DropNotice.h"

#include <algorithm>
#include <optional>

#include "board/Cell.h"
#include "board/LevelGrids.h"
#include "economy/ConsumableUI.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/Tutorial.h"
#include "flow/Tutorial2.h"
#include "ui/DragDemoHand.h"

namespace {
bool InATutorial() {
    const LevelGrids* grids = LevelGrids::Instance();
    const engine::SceneObject* level = grids ? &grids->gameObject() : nullptr;
    return level && (level->GetComponent<Tutorial>() || level->GetComponent<Tutorial2>());
}

bool OnAShopButton(engine::Vector2 screen) {
    const engine::EventSystem* pointer = engine::EventSystem::current();
    // The object hit may be a child of the button, so the search climbs through the parents until
    // one carries the component.
    for (engine::SceneObject* o = pointer ? pointer->Raycast(screen) : nullptr; o; o = o->parent())
        if (o->GetComponent<ConsumableUI>()) return true;
    return false;
}

// Where a purchase would go: the first free tile of the player's grid, on screen.
std::optional<engine::Vector2> FreeTile() {
    const LevelGrids* grids = LevelGrids::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!grids || !camera) return std::nullopt;
    for (const auto& cell : grids->playerGrid)
        if (cell && cell->Check()) {
            const engine::Vector3 at = camera->WorldToScreenPoint(cell->transform().position());
            // A point behind the camera still yields an x and y, so a tile without positive depth
            // is passed over for the next free one.
            if (at.z > 0) return engine::Vector2(at.x, at.y);
        }
    return std::nullopt;
}
}  // namespace

void DropNotice::ShowDropRefusal(DropRefusal why, engine::Vector2 screen) {
    engine::SceneObject* card = _card.get();
    if (!card) return;
    if (engine::Text* text = _text.get()) text->SetText(DropRefusalText(why));
    if (engine::RectTransform* rect = _cardRect.get()) {
        const float scale = _canvas && _canvas->scaleFactor() > 0 ? _canvas->scaleFactor() : 1;
        const engine::Vector2 canvas(engine::Screen::width() / scale,
                                     engine::Screen::height() / scale);
        const engine::Vector2 half = rect->sizeDelta() / 2.0f + engine::Vector2(kMargin);
        const engine::Vector2 at = screen / scale + engine::Vector2(0, kAbovePointer);
        // On a canvas 1080 wide, a card 600 wide has half.x 324, so x stays within 324..756 and a
        // release at 100 puts the card at 324. The inner max keeps the upper bound from falling
        // below the lower when the card is wider than the canvas, which std::clamp does not allow.
        rect->SetAnchoredPosition({std::clamp(at.x, half.x, std::max(half.x, canvas.x - half.x)),
                                   std::clamp(at.y, half.y, std::max(half.y, canvas.y - half.y))});
    }
    card->SetActive(true);
    // Raising the serial makes earlier routines stale: with notices at 0 s and 1 s, the first
    // wakes at 1.4 s holding 1 against 2 and leaves the card to the second.
    StartRoutine(HideLater(++serial_));
    if (why == DropRefusal::OffTheGrid && InATutorial() && OnAShopButton(screen))
        DemonstrateTheDrag(screen);
}

void DropNotice::DemonstrateTheDrag(engine::Vector2 tapped) {
    if (DragDemoHand* hand = _demoHand.get())
        if (const auto tile = FreeTile()) hand->Play(tapped, *tile);
}

std::string DropNotice::shownText() const {
    const engine::SceneObject* card = _card.get();
    const engine::Text* text = _text.get();
    return card && card->activeSelf() && text ? text->text() : std::string();
}

engine::Routine DropNotice::HideLater(unsigned serial) {
    co_await engine::WaitForSeconds{kShownSeconds};
    if (serial != serial_) co_return;  // a later notice holds the card
    if (engine::SceneObject* card = _card.get()) card->SetActive(false);
}
