#pragma once
#include "engine/math/Types.h"

class ColorExtensions {
  public:
    // The colour with its alpha replaced; the colour channels are untouched.
    static engine::Color GetChangedAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    ColorExtensions() = delete;
};
