/*
 * Holds the look of one image as plain values that Describe hands to the canvas. Each setter
 * raises the revision inherited from Graphic when the value differs, which is how the canvas
 * learns that its kept draw item is out of date.
 */
#pragma once
// A rectangle, a named sprite over it, or a rounded rectangle; optionally filled to an amount
// (progress bars, radial timers).
#include <string>

#include "engine/ui/CanvasDrawItem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);
    ImageType type() const { return type_; }
    void SetType(ImageType type) { Assign(type_, type); }
    ImageFillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method) { Assign(fillMethod_, method); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Assign(fillOrigin_, origin); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Assign(fillClockwise_, clockwise); }
    float cornerRadius() const { return cornerRadius_; }  // canvas units
    // A negative radius is stored as 0.
    void SetCornerRadius(float radius) { Assign(cornerRadius_, radius < 0 ? 0.0f : radius); }

  private:
    // Private, yet the canvas can call it through Graphic, which names Canvas a friend.
    void Describe(CanvasDrawItem& item) const override;

    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    ImageFillMethod fillMethod_ = ImageFillMethod::Horizontal;
    // Kept within 0..1 by SetFillAmount; affects drawing only while type_ is Filled.
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float cornerRadius_ = 0;
};

}  // namespace engine
