#pragma once
// Something a canvas draws: the base of Image and Text. Only graphics are hit by the pointer,
// and only those marked as raycast targets (an invisible one, alpha 0, still catches presses:
// that is how a full-screen area receives touches).
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

struct CanvasDrawItem;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  protected:
    Graphic() = default;

  private:
    friend class Canvas;
    // Fills the kind-specific fields; placement and colour are the canvas's.
    virtual void Describe(CanvasDrawItem& item) const = 0;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
