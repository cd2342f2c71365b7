#pragma once
// The word that tells why a drag bought or moved nothing ("Drop it on your grid", "Not enough
// coins"): a small card above where the finger lifted, clear of the finger and of the hints
// over the shop, kept on screen, for 1.4 s of game time. A new notice takes the card over.
// In a tutorial, a tap on a shop button also shows the drag it wanted: the demonstration hand
// glides from the button to the first free tile.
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
class DragDemoHand;

class DropNotice : public engine::Component, public IDropNotice {
  public:
    static constexpr float kShownSeconds = 1.4f;
    static constexpr float kAbovePointer = 420;  // canvas units: over the hints above the shop
    static constexpr float kMargin = 24;         // canvas units kept from the screen's edges

    engine::Ref<engine::SceneObject> _card;
    engine::Ref<engine::RectTransform> _cardRect;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<DragDemoHand> _demoHand;  // may be none

    void ShowDropRefusal(DropRefusal why, engine::Vector2 screen) override;
    // The words shown, or empty while hidden.
    std::string shownText() const;

  private:
    engine::Routine HideLater(unsigned serial);
    void DemonstrateTheDrag(engine::Vector2 tapped);
    unsigned serial_ = 0;  // the notice a pending hide belongs to
};
