#pragma once
// Camera-facing quads for every live particle of a frame that shows, in world space, drawn in one
// call; a particle faded past what a pixel can show (Invisible) has none.
// Clear() keeps capacity: steady play allocates nothing here.
#include <cstdint>
#include <vector>

#include "engine/render/ParticleSimulation.h"

namespace engine {

struct ParticleVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

inline Vector3 Position(const ParticleVertex& v) {
    return {v.x, v.y, v.z};
}

class ParticleBatch {
  public:
    void Clear();
    // `right` and `up` are the camera's unit axes in world space.
    void Add(const ParticleSimulation& simulation, Vector3 right, Vector3 up);

    const std::vector<ParticleVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

  private:
    std::vector<ParticleVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
