#pragma once
// Number and text tweens shown in interface texts, returned to the caller to chain, kill or
// keep. Tweens of a text run in its scene's TweenSystem with the text as target, so that
// TweenSystem::Kill(&text) stops them, and end with it. Integers move linearly; how they are
// rounded on the way belongs to the tweening layer.
#include <string_view>

#include "engine/tween/InlineFunction.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class TextTweenExtensions {
  public:
    // Called with every value; kept inside the tween (no heap).
    using NumberCallback = engine::tween::InlineFunction<void(int)>;

    // `target` shows the current integer as plain decimal text at every update.
    static engine::tween::Tween TweenNumberText(engine::Text& target, int startValue, int endValue,
                                                float duration);
    // The same integer tween, in the current scene's TweenSystem, reporting every value to
    // `callback` (may be empty).
    static engine::tween::Tween TweenNumber(int startValue, int endValue, float duration,
                                            NumberCallback callback);
    // Types the text's current content into `endValue` (the message tooltip clears it first),
    // with rich-text tags as single characters when `richTextEnabled`.
    static engine::tween::Tween TweenText(
        engine::Text& target, std::string_view endValue, float duration,
        bool richTextEnabled = true,
        engine::tween::ScrambleMode scrambleMode = engine::tween::ScrambleMode::None,
        std::string_view scrambleChars = {});

    TextTweenExtensions() = delete;
};
