#include "engine/render/ParticleBatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A burst of particles that fade linearly from opaque to clear over one second; the batch of
// the frame `seconds` in holds quads only while they can still change a pixel.
TEST(ParticleBatchTest, AParticleFadedPastWhatAPixelShowsHasNoQuad) {
    struct Case {
        float seconds;
        bool quads;
    };
    // Alpha 1 - t: half an eight-bit step is 1 / 510 of opacity.
    const Case cases[] = {
        {0.0f, true}, {0.5f, true}, {1.0f - 1.0f / 300, true}, {1.0f - 1.0f / 700, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ParticleSettings s;
        s.bursts = {{0.0f, 4}};
        s.startLifetime = {1, 1};
        s.shape = ParticleShape::Point;
        s.colorOverLifeStart = Color::White();
        s.colorOverLifeEnd = {1, 1, 1, 0};
        ParticleSimulation sim(s);
        sim.Play();
        sim.Step(0, Matrix4(1.0f));
        sim.Step(c.seconds, Matrix4(1.0f));
        ASSERT_EQ(sim.particleCount(), 4);
        ParticleBatch batch;
        batch.Add(sim, {1, 0, 0}, {0, 1, 0});
        EXPECT_EQ(batch.vertices().size(), c.quads ? 16u : 0u);
        EXPECT_EQ(batch.indices().size(), c.quads ? 24u : 0u);
    }
}

}  // namespace
}  // namespace engine
