#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// Front to back by far side, then alike items together, so that neighbours batch.
bool NearerOpaque(const DrawItem& a, const DrawItem& b) {
    if (a.viewDepth != b.viewDepth) return a.viewDepth < b.viewDepth;
    // std::less gives unrelated pointers a consistent order, which the built-in comparison does
    // not promise.
    if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.doubleSided != b.doubleSided) return b.doubleSided;
    return a.sequence < b.sequence;
}

// Masks first, then farthest first, then by sorting order and submission: a total order, as
// std::sort needs (stable_sort would allocate a buffer every frame).
bool DrawsBeforeTransparent(const DrawItem& a, const DrawItem& b) {
    const bool aMask = a.stencil == StencilRole::Mask, bMask = b.stencil == StencilRole::Mask;
    if (aMask != bMask) return aMask;
    if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
}

// How far along `forward` the item's box reaches from its centre.
float ReachAlong(const DrawItem& item, Vector3 forward) {
    const Vector3 e = item.mesh->bounds().extents;
    // The absolute value picks, for each box axis, the end lying farther along `forward`. The
    // model's columns carry its scale, so an extent of 1 scaled by 2 along the view reaches 2.
    return std::abs(glm::dot(Vector3(item.model[0]), forward)) * e.x +
           std::abs(glm::dot(Vector3(item.model[1]), forward)) * e.y +
           std::abs(glm::dot(Vector3(item.model[2]), forward)) * e.z;
}
}  // namespace

void DrawList::Clear() {
    scenery_.clear();
    opaque_.clear();
    transparent_.clear();
    overInterface_.clear();
}

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh) return;
    auto& pass = item.transparent ? (item.overInterface ? overInterface_ : transparent_)
                 : item.scenery   ? scenery_
                                  : opaque_;
    pass.push_back(item);
    pass.back().sequence = static_cast<uint32_t>(pass.size() - 1);
}

void DrawList::Sort(Vector3 eye, Vector3 forward) {
    for (auto* pass : {&scenery_, &opaque_, &transparent_, &overInterface_})
        for (auto& item : *pass) {
            const Vector3 centre = Vector3(item.model * Vector4(item.mesh->bounds().center, 1.0f));
            item.viewDepth = glm::dot(centre - eye, forward);
            if (!item.transparent) item.viewDepth += ReachAlong(item, forward);
        }
    std::sort(scenery_.begin(), scenery_.end(), NearerOpaque);
    std::sort(opaque_.begin(), opaque_.end(), NearerOpaque);
    std::sort(transparent_.begin(), transparent_.end(), DrawsBeforeTransparent);
    std::sort(overInterface_.begin(), overInterface_.end(), DrawsBeforeTransparent);
}

}  // namespace engine
