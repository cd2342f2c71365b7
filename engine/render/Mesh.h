#pragma once
// Triangle mesh data shared by every renderer that shows it. The vertices live on the CPU; the
// GL backend uploads them on first draw and again whenever `version()` changes. A mesh may
// outlive the GL context, so its GL names are never deleted here: the destructor hands them to
// a release list that the backend empties while its context is current. The names belong to the
// context that made them (`context`, the renderer's serial): drawn by another renderer, or after
// the context was lost and made anew, the mesh is uploaded again into fresh names.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};  // unit length
    Vector2 uv{0};
};

class Mesh {
  public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const {
        return indices_;
    }  // triangles, CCW seen from outside
    // Replaces the data; the next draw uploads it again.
    void SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    // Local-space box around every vertex.
    const Bounds& bounds() const { return bounds_; }
    uint32_t version() const { return version_; }

    // GL names written by the backend only; zero until first uploaded.
    struct GpuBuffers {
        unsigned vao = 0, vbo = 0, ebo = 0;
        uint32_t version = 0;
        uint32_t context = 0;  // GlRenderer::context() of the names; 0: none
    };
    GpuBuffers& gpu() const { return gpu_; }
    // GL names of destroyed meshes, for the backend to delete; the list is emptied.
    static void TakeReleased(std::vector<GpuBuffers>& out);

  private:
    void ComputeBounds();

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    uint32_t version_ = 1;
    mutable GpuBuffers gpu_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
