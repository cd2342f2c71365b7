/*
 * Turns a sprite into one draw item: a shared unit quad stretched to the sprite's size under the
 * object's transform and tinted by its own colour times the material's. Collect reads whatever the
 * setters left and changes nothing in the renderer. The item takes a plain pointer to the texture,
 * so the sprite has to keep it alive while the list is in use.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {
// One unit quad serves every sprite; each is scaled to its size.
const Mesh& UnitQuad() {
    static const MeshPtr quad = MeshBuilder().Quad(1, 1).Build();
    return *quad;
}
}  // namespace

SpriteRenderer::SpriteRenderer()
    : material_(std::make_shared<Material>("Sprite", Color::White(), ShaderKind::Unlit)) {}

Material& SpriteRenderer::material() {
    return material_.Own(
        [] { return std::make_shared<Material>("Sprite", Color::White(), ShaderKind::Unlit); });
}

Bounds SpriteRenderer::bounds() const {
    // The quad is flat and centred, so a 2 by 1 sprite has half extents 1, 0.5 and 0.
    return WorldBounds(Bounds{Vector3(0), Vector3(sprite_.size * 0.5f, 0.0f)});
}

void SpriteRenderer::Collect(DrawList& list) const {
    DrawItem item;
    item.mesh = &UnitQuad();
    item.model = glm::scale(transform().localToWorldMatrix(), Vector3(sprite_.size, 1.0f));
    const Color tint = material_ ? material_->color() : Color::White();
    item.color = {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a};
    // This comes before the stencil role is read, so a mask faded to alpha 0 is not listed either.
    if (item.color.a <= 0.0f) return;
    item.shader = ShaderKind::Unlit;
    item.transparent = true;
    item.doubleSided = true;
    item.texture = sprite_.texture.get();
    item.shape = sprite_.shape;
    item.ringInner = sprite_.ringInner;
    if (material_ && material_->HasProperty("_Arc2")) {
        item.shape = SpriteShape::Ring;
        item.arcEmptyDegrees = material_->GetFloat("_Arc2");
    }
    item.sortingOrder = sortingOrder();
    item.stencil = stencil_;
    item.overInterface = overInterface_;
    list.Add(item);
}

}  // namespace engine
