#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/VisibleChanges.h"

namespace engine {

namespace {
// Never destroyed: meshes held by other statics (shared primitive caches) die during static
// destruction, possibly after a plain static list would have, and still push onto it.
std::vector<Mesh::GpuBuffers>& ReleaseList() {
    static auto* list = new std::vector<Mesh::GpuBuffers>;
    return *list;
}
}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    ComputeBounds();
}

Mesh::~Mesh() {
    if (gpu_.vao || gpu_.vbo || gpu_.ebo) ReleaseList().push_back(gpu_);
}

void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    VisibleChanges::Count();
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ++version_;
    ComputeBounds();
}

void Mesh::TakeReleased(std::vector<GpuBuffers>& out) {
    auto& list = ReleaseList();
    out.insert(out.end(), list.begin(), list.end());
    list.clear();
}

void Mesh::ComputeBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    Vector3 lo = vertices_[0].position, hi = lo;
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

}  // namespace engine
