#include "ui/DropNotice.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void DropNotice::ShowDropRefusal(DropRefusal why, engine::Vector2 screen) {
    engine::SceneObject* card = _card.get();
    if (!card) return;
    if (engine::Text* text = _text.get()) text->SetText(DropRefusalText(why));
    if (engine::RectTransform* rect = _cardRect.get()) {
        const float scale = _canvas && _canvas->scaleFactor() > 0 ? _canvas->scaleFactor() : 1;
        const engine::Vector2 canvas(engine::Screen::width() / scale, engine::Screen::height() / scale);
        const engine::Vector2 half = rect->sizeDelta() / 2.0f;
        const engine::Vector2 at = screen / scale + engine::Vector2(0, kAbovePointer);
        rect->SetAnchoredPosition({std::clamp(at.x, half.x, std::max(half.x, canvas.x - half.x)),
                                   std::clamp(at.y, half.y, std::max(half.y, canvas.y - half.y))});
    }
    card->SetActive(true);
    StartRoutine(HideLater(++serial_));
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
