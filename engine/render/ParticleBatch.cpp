/*
 * Turns visible particles into quads of four vertices and six indices, gathered from any number of
 * simulations into one pair of arrays. A new frame starts with Clear, since Add only appends and
 * earlier quads would otherwise remain.
 */
#include "engine/render/ParticleBatch.h"

#include "engine/render/Invisible.h"

namespace engine {

void ParticleBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

void ParticleBatch::Add(const ParticleSimulation& simulation, Vector3 right, Vector3 up) {
    // Room for the effect's whole pool at once, so that a growing effect never reallocates
    // frame after frame as it reaches new peaks.
    const size_t most = static_cast<size_t>(simulation.settings().maxParticles);
    vertices_.reserve(vertices_.size() + most * 4);
    indices_.reserve(indices_.size() + most * 6);
    const Particle* particles = simulation.particles();
    for (int i = 0; i < simulation.particleCount(); ++i) {
        const Particle& p = particles[i];
        if (Invisible(p.color.a)) continue;
        // Half the size goes to either side of the centre, so a particle of size 2 reaches one
        // unit each way.
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const uint32_t first = static_cast<uint32_t>(vertices_.size());
        const Vector3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                    p.position - r + u};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            vertices_.push_back({corners[k].x, corners[k].y, corners[k].z, uvs[k][0], uvs[k][1],
                                 p.color.r, p.color.g, p.color.b, p.color.a});
        // Two triangles share the diagonal from corner 0 to corner 2: with first = 8 the indices
        // are 8, 9, 10, 8, 10, 11.
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + k);
    }
}

}  // namespace engine
