#pragma once
// Tween shortcuts of the interface, in the element's scene's TweenSystem, with the element as
// target (TweenSystem::Kill(&image)) and linked to its life:
//
//   tween::DoFade(image, 0, 0.3f);               tween::DoColor(text, Color::Red(), 0.2f);
//   tween::DoFillAmount(image, 1, 0.5f);         tween::DoValue(slider, 0.6f, 0.5f);
//   tween::DoAnchorPos(rect, {0, 300}, 1);       tween::DoAnchorPosY(rect, -300, 1);
//   tween::DoText(text, "<b>Hi</b>!", 0.3f);     tween::DoCounter(text, 0, 250, 0.5f);
//
// Value tweens take the system's default ease; texts are typed linearly. Typing and counting
// rewrite the text every update without allocating once its string has grown to the length.
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::tween {

// The colour of an Image or a Text.
template <std::derived_from<Graphic> G>
Tween DoColor(G& graphic, Color end, float duration) {
    return Property(graphic, &G::color, &G::SetColor, end, duration);
}

// The alpha alone, so that a colour tween may run beside it.
template <std::derived_from<Graphic> G>
Tween DoFade(G& graphic, float endAlpha, float duration) {
    return Fade(graphic, &G::color, &G::SetColor, endAlpha, duration);
}

// 0..1 (the image clamps).
inline Tween DoFillAmount(Image& image, float end, float duration) {
    return Property(image, &Image::fillAmount, &Image::SetFillAmount, end, duration);
}

// Canvas units, as RectTransform::anchoredPosition.
inline Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Property(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                    end, duration);
}
inline Tween DoAnchorPosX(RectTransform& rect, float end, float duration) {
    return PropertyAxis<0>(rect, &RectTransform::anchoredPosition,
                           &RectTransform::SetAnchoredPosition, end, duration);
}
inline Tween DoAnchorPosY(RectTransform& rect, float end, float duration) {
    return PropertyAxis<1>(rect, &RectTransform::anchoredPosition,
                           &RectTransform::SetAnchoredPosition, end, duration);
}

// Through Slider::SetValue: listeners of onValueChanged hear every step.
inline Tween DoValue(Slider& slider, float end, float duration) {
    return Property(slider, &Slider::value, &Slider::SetValue, end, duration);
}

// Types the text's current content into `end` (see TextTyping): rich-text tags count as one
// character each when `richText`; scrambled characters may stand in for those not yet typed.
inline Tween DoText(Text& text, std::string_view end, float duration, bool richText = true,
                    ScrambleMode scramble = ScrambleMode::None,
                    std::string_view scrambleChars = {}) {
    Text* p = &text;
    return TweenSystem::Of(text.scene())
        .ToText([p]() -> const std::string& { return p->text(); },
                [p](const std::string& s) { p->SetText(s); }, end, duration, richText, scramble,
                scrambleChars, p)
        .SetTarget(p);
}

// An integer from `from` to `to`, shown as plain decimal text.
inline Tween DoCounter(Text& text, int from, int to, float duration) {
    Text* p = &text;
    return TweenSystem::Of(text.scene())
        .To<int>([from] { return from; },
                 [p](int v) {
                     char digits[16];
                     const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
                     p->SetText(std::string(digits, end));  // short: no allocation
                 },
                 to, duration, p)
        .SetTarget(p);
}

}  // namespace engine::tween
