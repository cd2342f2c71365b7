/*
 * Collect turns the mesh, material and current transform into at most one DrawItem a call; without
 * a mesh, bounds() shrinks to a point at the object's position.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Material& MeshRenderer::material() {
    return material_.Own([] { return std::make_shared<Material>(); });
}

Bounds MeshRenderer::bounds() const {
    if (!mesh_) return Bounds{transform().position(), Vector3(0)};
    return WorldBounds(mesh_->bounds());
}

void MeshRenderer::Collect(DrawList& list) const {
    if (!mesh_ || !material_) return;
    DrawItem item;
    // A borrowed pointer: the mesh must outlive the list's use.
    item.mesh = mesh_.get();
    item.model = transform().localToWorldMatrix();
    item.color = material_->color();
    item.shader = material_->shader();
    item.transparent = material_->IsTransparent();
    item.sortingOrder = sortingOrder();
    item.scenery = isStatic();
    if (item.color.a <= 0.0f) return;
    list.Add(item);
}

}  // namespace engine
