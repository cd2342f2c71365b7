/*
 * Stores an image's settings, counting real changes only, and copies them into the canvas's draw
 * item.
 */
#include "engine/ui/Image.h"

#include "engine/math/Math.h"

namespace engine {

void Image::SetSprite(std::string name) {
    if (name == sprite_) return;
    sprite_ = std::move(name);
    Changed();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.2 when the amount is already 1 counts no
    // change.
    Assign(fillAmount_, math::Clamp01(amount));
}

void Image::Describe(CanvasDrawItem& item) const {
    item.kind = CanvasDrawItem::Kind::Image;
    item.sprite = sprite_;
    // Needs item.scale to be filled in before this call.
    item.cornerRadius = cornerRadius_ * item.scale;
    item.imageType = type_;
    item.fillMethod = fillMethod_;
    // Other types draw whole; the stored amount is kept for a later switch to Filled.
    item.fillAmount = type_ == ImageType::Filled ? fillAmount_ : 1.0f;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
}

}  // namespace engine
