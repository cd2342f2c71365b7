#pragma once
// Draws a sprite as an unlit quad in the object's local XY plane, facing -Z (the default
// camera), always in the transparent pass. The colour multiplies the material's colour. A
// material with the float property "_Arc2" draws a ring with that many degrees left empty,
// clockwise from the top (the radial progress ring).
#include "engine/core/VisibleChanges.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer();

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) {
        sprite_ = std::move(sprite);
        VisibleChanges::Count();
    }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) {
        if (color_ == color) return;  // a fade at rest, or an animator's colour, every frame
        color_ = color;
        VisibleChanges::Count();
    }

    // A mask draws nothing itself; it hides the masked sprites behind it (see StencilRole).
    StencilRole stencil() const { return stencil_; }
    void SetStencil(StencilRole role) {
        stencil_ = role;
        VisibleChanges::Count();
    }
    // Drawn after the screen's interface, so that buttons never cover it (a pointer's cursor).
    bool drawsOverInterface() const { return overInterface_; }
    void SetDrawOverInterface(bool over) {
        overInterface_ = over;
        VisibleChanges::Count();
    }

    const MaterialPtr& sharedMaterial() const { return material_.shared(); }
    void SetSharedMaterial(MaterialPtr material) { material_.SetShared(std::move(material)); }
    // This renderer's own copy, cloned on first call (see MeshRenderer::material()).
    Material& material();

    Bounds bounds() const override;
    void Collect(DrawList& list) const override;

  private:
    Sprite sprite_;
    Color color_ = Color::White();
    StencilRole stencil_ = StencilRole::None;
    bool overInterface_ = false;
    MaterialSlot material_;
};

}  // namespace engine
