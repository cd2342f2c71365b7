#pragma once
// Something a canvas draws: the base of Image and Text. Only graphics are hit by the pointer,
// and only those marked as raycast targets (an invisible one, alpha 0, still catches presses:
// that is how a full-screen area receives touches).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/VisibleChanges.h"
#include "engine/math/Types.h"

namespace engine {

struct CanvasDrawItem;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { Assign(color_, color); }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { Assign(raycastTarget_, target); }

    // Counts the changes to what the canvas draws of this graphic (its colour, its raycast flag
    // and everything Describe reads): the canvas keeps the graphic's draw item while both this
    // and the element's place stay the same. Every setter of a derived graphic must count.
    uint32_t revision() const { return revision_; }

  protected:
    Graphic() = default;
    void Changed() {
        ++revision_;
        VisibleChanges::Count();
    }
    // Setters that tweens call every frame with the same value count no change.
    template <typename T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }

  private:
    friend class Canvas;
    // Fills the kind-specific fields; placement and colour are the canvas's.
    virtual void Describe(CanvasDrawItem& item) const = 0;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    uint32_t revision_ = 0;
};

}  // namespace engine
