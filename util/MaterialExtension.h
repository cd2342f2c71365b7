#pragma once
// Alpha changes for colours. (The form that changes a material's main colour joins this class
// with the engine's materials.)
#include "engine/math/Types.h"

class MaterialExtension {
  public:
    // The colour with its alpha replaced.
    static engine::Color SetAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    MaterialExtension() = delete;
};
