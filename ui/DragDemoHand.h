#pragma once
// The tutorials teach a drag by showing it: a tap on a shop button (which buys nothing) makes
// this hand glide from the button to the tile the drag wants, twice, and then hide. It lives on
// the HUD canvas; its element is anchored at the lower-left corner with its pivot on the
// fingertip, so that canvas units from that corner place it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class DragDemoHand : public engine::Component {
  public:
    static constexpr float kGlideSeconds = 0.9f;
    static constexpr int kGlides = 2;

    engine::Ref<engine::SceneObject> _hand;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Canvas> _canvas;

    // From and to: screen pixels.
    void Play(engine::Vector2 from, engine::Vector2 to);
    bool playing() const { return _hand && _hand->activeSelf(); }

  private:
    engine::tween::Tween glide_;
};
