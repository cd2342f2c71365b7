/*
 * Steps a particle simulation by hand and checks how many particles exist and how they change. The
 * usual path is to fill in settings, build the simulation, call Play, and pass a time step and an
 * emitter matrix to Step. Randomness is kept out by fixing lifetimes to a range of equal ends, so
 * counts and fades can be worked out exactly or within one particle.
 */
#include "engine/render/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

const Matrix4 kOrigin{1.0f};

// With a lifetime of 10 s nothing dies during a test, so the particle count equals the number
// emitted so far. The default bursts are cleared so that only those a test adds will fire.
ParticleSettings LongLived() {
    ParticleSettings s;
    s.startLifetime = {10, 10};
    s.maxParticles = 1000;
    s.bursts.clear();
    return s;
}

void StepFor(ParticleSimulation& sim, float seconds, float dt = 1.0f / 60) {
    // The small margin absorbs rounding in the summed time, which could otherwise add a step. A
    // duration that is not a multiple of dt is overshot by less than one step.
    for (float t = 0; t < seconds - 1e-6f; t += dt) sim.Step(dt, kOrigin);
}

TEST(ParticleSimulationTest, BurstsFireOncePerCycleAtTheirTime) {
    ParticleSettings s = LongLived();
    s.duration = 1;
    s.bursts = {{0.0f, 5}, {0.5f, 3}};
    ParticleSimulation sim(s);
    sim.Play();
    // A step of zero fires the burst due at time 0 without moving the clock.
    sim.Step(0, kOrigin);
    EXPECT_EQ(sim.particleCount(), 5);
    StepFor(sim, 0.4f);
    EXPECT_EQ(sim.particleCount(), 5);
    // The clock goes from 0.4 to 0.6 and passes the burst at 0.5, so 5 + 3 = 8.
    StepFor(sim, 0.2f);
    EXPECT_EQ(sim.particleCount(), 8);
    StepFor(sim, 1.0f);
    EXPECT_EQ(sim.particleCount(), 8) << "not looping: one cycle only";
    EXPECT_FALSE(sim.isEmitting());
}

TEST(ParticleSimulationTest, RateEmitsItsCountOverTimeAndLoopsRepeatBursts) {
    struct Case {
        float rate;
        bool looping;
        float seconds;
        int expected;
    };
    // Duration is left at its default, which the expected counts take as one second. The last case
    // runs slightly past 3 s so that rounding cannot hide the fourth burst.
    const Case cases[] = {
        {30, false, 2.0f, 30},    // one second of emission at 30/s
        {30, true, 2.0f, 60},     // looping keeps going
        {0, true, 3.05f, 4 * 4},  // bursts of 4 at t = 0, 1, 2, 3
    };
    for (const Case& c : cases) {
        ParticleSettings s = LongLived();
        s.rateOverTime = c.rate;
        s.looping = c.looping;
        if (c.rate == 0) s.bursts = {{0.0f, 4}};
        ParticleSimulation sim(s);
        sim.Play();
        sim.Step(0, kOrigin);
        StepFor(sim, c.seconds, 0.05f);
        EXPECT_NEAR(sim.particleCount(), c.expected, 1) << c.rate << " " << c.looping;
    }
}

TEST(ParticleSimulationTest, PoolCapsCountAndParticlesDieAtTheirLifetime) {
    ParticleSettings s;
    s.maxParticles = 4;
    s.duration = 0.2f;
    s.bursts = {{0.0f, 10}};
    s.startLifetime = {0.5f, 0.5f};
    ParticleSimulation sim(s);
    sim.Play();
    sim.Step(0, kOrigin);
    EXPECT_EQ(sim.particleCount(), 4);
    // Just short of the 0.5 s lifetime; the next 0.1 s carries the particles past it. Emission
    // ended at 0.2 s, so nothing is left to keep the simulation alive.
    StepFor(sim, 0.45f);
    EXPECT_EQ(sim.particleCount(), 4);
    StepFor(sim, 0.1f);
    EXPECT_EQ(sim.particleCount(), 0);
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulationTest, StopEndsEmissionAndClearRemovesParticles) {
    ParticleSettings s = LongLived();
    s.rateOverTime = 100;
    s.looping = true;
    ParticleSimulation sim(s);
    sim.Play();
    StepFor(sim, 0.5f);
    const int before = sim.particleCount();
    sim.Stop();
    // The living particles outlast this half second, so an unchanged count means that nothing new
    // was emitted.
    StepFor(sim, 0.5f);
    EXPECT_EQ(sim.particleCount(), before);
    EXPECT_TRUE(sim.IsAlive());
    sim.Stop(true);
    EXPECT_EQ(sim.particleCount(), 0);
}

TEST(ParticleSimulationTest, ParticlesStartAtTheEmitterAndFadeAndShrinkOverLife) {
    ParticleSettings s;
    s.bursts = {{0.0f, 20}};
    s.startLifetime = {1, 1};
    s.shape = ParticleShape::Point;
    s.sizeOverLifeEnd = 0;
    ParticleSimulation sim(s);
    const Matrix4 at = glm::translate(Matrix4(1.0f), Vector3(5, 0, 0));
    sim.Play();
    sim.Step(0, at);
    for (int i = 0; i < sim.particleCount(); ++i)
        EXPECT_FLOAT_EQ(sim.particles()[i].position.x, 5.0f);
    // Half of a one-second life: alpha has dropped to 0.5, and size is halfway from its start to
    // an end factor of 0.
    sim.Step(0.5f, at);
    for (int i = 0; i < sim.particleCount(); ++i) {
        const Particle& p = sim.particles()[i];
        EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
        EXPECT_NEAR(p.size, p.startSize * 0.5f, 1e-4f);
        EXPECT_GT(glm::length(p.position - Vector3(5, 0, 0)), 0.5f);
    }
}

TEST(ParticleSimulationTest, StartDelayHoldsTheFirstBurst) {
    ParticleSettings s = LongLived();
    s.startDelay = 0.3f;
    s.bursts = {{0.0f, 7}};
    ParticleSimulation sim(s);
    sim.Play();
    StepFor(sim, 0.25f);
    EXPECT_EQ(sim.particleCount(), 0);
    // No particle exists yet, but the pending delay must count as alive, or an owner polling this
    // would take the effect for finished before it began.
    EXPECT_TRUE(sim.IsAlive());
    StepFor(sim, 0.1f);
    EXPECT_EQ(sim.particleCount(), 7);
}

}  // namespace
}  // namespace engine
