#pragma once
// Easing curves: maps the linear progress t (0..1) of a tween to the eased progress. Every
// curve passes through (0, 0) and (1, 1) exactly; back and elastic curves overshoot in
// between (the eased value may leave 0..1), bounce curves stay inside it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::tween {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    // Elastic: amplitude 1, period 0.3 (0.45 for in-out).
    InElastic,
    OutElastic,
    InOutElastic,
    // Back: overshoot 1.70158 (x 1.525 for in-out).
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for t; t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

// "OutBack" and the like, for designer data; none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine::tween
