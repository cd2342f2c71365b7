/*
 * Builds tweens by handing start values, end values and setters to the engine's tweening layer,
 * and returns the resulting Tween without keeping any state here.
 */
#include "util/TextTweenExtensions.h"

#include <utility>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiTweens.h"

using engine::tween::Ease;
using engine::tween::Tween;

Tween TextTweenExtensions::TweenNumberText(engine::Text& target, int startValue, int endValue,
                                           float duration) {
    return engine::tween::DoCounter(target, startValue, endValue, duration).SetEase(Ease::Linear);
}

Tween TextTweenExtensions::TweenNumber(int startValue, int endValue, float duration,
                                       NumberCallback callback) {
    // The getter yields the captured startValue, not a live value, so the tween starts there
    // whatever the callback does. The callback is moved into the setter because it is needed after
    // this call returns.
    return engine::tween::TweenSystem::Current()
        .To<int>([startValue] { return startValue; },
                 [callback = std::move(callback)](int value) {
                     // An empty callback is skipped, so no value is reported.
                     if (callback) callback(value);
                 },
                 endValue, duration)
        .SetEase(Ease::Linear);
}

Tween TextTweenExtensions::TweenText(engine::Text& target, std::string_view endValue,
                                     float duration, bool richTextEnabled,
                                     engine::tween::ScrambleMode scrambleMode,
                                     std::string_view scrambleChars) {
    return engine::tween::DoText(target, endValue, duration, richTextEnabled, scrambleMode,
                                 scrambleChars);
}
