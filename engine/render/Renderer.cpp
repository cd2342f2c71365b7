/*
 * Ties a renderer's registration in its scene's RenderSystem to the component's life, with system_
 * doubling as the registered flag, and turns local boxes into world boxes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() {
    Leave();
}

void Renderer::OnEnable() {
    if (system_) return;
    system_ = &scene().GetSystem<RenderSystem>();
    system_->Add(*this);
}

void Renderer::OnDisable() {
    Leave();
}
void Renderer::OnDestroy() {
    Leave();
}

void Renderer::Leave() {
    // Disabling, destroying and the destructor all end here, so a repeated call must do nothing.
    if (!system_) return;
    system_->Remove(*this);
    system_ = nullptr;
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Matrix4& m = transform().localToWorldMatrix();
    Bounds world;
    world.center = Vector3(m * Vector4(local.center, 1.0f));
    // The box of a transformed box: each world half-size is the sum of |axis| * local half-size.
    for (int i = 0; i < 3; ++i)
        world.extents[i] = std::abs(m[0][i]) * local.extents.x +
                           std::abs(m[1][i]) * local.extents.y +
                           std::abs(m[2][i]) * local.extents.z;
    // Example: half-sizes (1, 2, 3) turned a quarter about z become (2, 1, 3).
    return world;
}

}  // namespace engine
