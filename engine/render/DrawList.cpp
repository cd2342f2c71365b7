#include "engine/render/DrawList.h"

#include <algorithm>
#include <functional>

namespace engine {

void DrawList::Clear() {
    opaque_.clear();
    transparent_.clear();
}

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh) return;
    auto& pass = item.transparent ? transparent_ : opaque_;
    pass.push_back(item);
    pass.back().sequence = static_cast<uint32_t>(pass.size() - 1);
}

void DrawList::Sort(Vector3 eye, Vector3 forward) {
    for (auto* pass : {&opaque_, &transparent_})
        for (auto& item : *pass) {
            const Vector3 centre = Vector3(item.model * Vector4(item.mesh->bounds().center, 1.0f));
            item.viewDepth = glm::dot(centre - eye, forward);
        }
    // Opaque: grouped by mesh and look, so that alike items draw as one instanced call, and
    // nearest first within a group, so that depth testing spares hidden fragments.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        if (a.shader != b.shader) return a.shader < b.shader;
        if (a.doubleSided != b.doubleSided) return b.doubleSided;
        if (a.viewDepth != b.viewDepth) return a.viewDepth < b.viewDepth;
        return a.sequence < b.sequence;
    });
    // std::sort with a total order: stable_sort would allocate a buffer every frame.
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool aMask = a.stencil == StencilRole::Mask, bMask = b.stencil == StencilRole::Mask;
        if (aMask != bMask) return aMask;
        if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
}

}  // namespace engine
