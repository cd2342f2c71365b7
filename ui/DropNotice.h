#pragma once
// The word that tells why a drag bought or moved nothing ("Drop it on your grid", "Not enough
// coins"): a small card just above where the finger lifted, kept on screen, for 1.4 s of game
// time. A new notice takes the card over.
#include <string>

#include "economy/IDropNotice.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

class DropNotice : public engine::Component, public IDropNotice {
  public:
    static constexpr float kShownSeconds = 1.4f;
    static constexpr float kAbovePointer = 150;  // canvas units: clear of the finger

    engine::Ref<engine::SceneObject> _card;
    engine::Ref<engine::RectTransform> _cardRect;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Canvas> _canvas;

    void ShowDropRefusal(DropRefusal why, engine::Vector2 screen) override;
    // The words shown, or empty while hidden.
    std::string shownText() const;

  private:
    engine::Routine HideLater(unsigned serial);
    unsigned serial_ = 0;  // the notice a pending hide belongs to
};
