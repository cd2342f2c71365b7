#pragma once
// Alpha changes for colours and for a material's main colour.
#include "engine/math/Types.h"
#include "engine/render/Material.h"

class MaterialExtension {
  public:
    // The colour with its alpha replaced.
    static engine::Color SetAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    // Replaces the alpha of the material's main colour; below 1 it is drawn blended. A shared
    // material changes for every renderer that holds it.
    static void SetAlpha(engine::Material& material, float alpha) {
        material.SetColor(SetAlpha(material.color(), alpha));
    }

    MaterialExtension() = delete;
};
