/*
 * Runs one particle effect on a pool of fixed size whose first count_ entries are the live
 * particles. Play resets the emission clock, and each Step first ages and moves the live
 * particles, then advances the clock and calls Emit for the steady rate and for the bursts it
 * passes. Stop ends emission but lets live particles finish unless told to clear them.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VisibleChanges.h"
#include "engine/math/Math.h"

namespace engine {

// A seed of 0 becomes 1, because xorshift never leaves the state 0.
ParticleSimulation::ParticleSimulation(ParticleSettings settings, uint32_t seed)
    : random_(seed ? seed : 1) {
    SetSettings(settings);
}

void ParticleSimulation::SetSettings(const ParticleSettings& settings) {
    settings_ = settings;
    settings_.maxParticles = std::max(settings_.maxParticles, 0);
    // Step walks the bursts with a single index, so they must be in order of time.
    std::sort(settings_.bursts.begin(), settings_.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    pool_.assign(static_cast<size_t>(settings_.maxParticles), Particle{});
    Clear();
}

void ParticleSimulation::Play() {
    emitting_ = true;
    // A start delay is a negative clock: with a delay of 0.5 emission begins once time_ has
    // climbed from -0.5 to 0.
    time_ = -settings_.startDelay;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSimulation::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSimulation::Clear() {
    if (count_ > 0) VisibleChanges::Count();
    count_ = 0;
}

float ParticleSimulation::Random01() {
    // xorshift32: cheap, deterministic per effect; particles are only looks.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1. Dividing all 32 bits could
    // round up to 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

// Draws points in a cube until one falls inside the unit sphere, which spreads them evenly through
// its volume.
Vector3 ParticleSimulation::RandomInsideSphere() {
    for (;;) {
        Vector3 p{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

void ParticleSimulation::Emit(int count, const Matrix4& emitter) {
    const glm::mat3 basis(emitter);
    const Vector3 origin(emitter[3]);
    if (count > 0 && count_ < settings_.maxParticles) VisibleChanges::Count();
    for (int i = 0; i < count && count_ < settings_.maxParticles; ++i) {
        Vector3 offset{0}, direction{0, 1, 0};
        switch (settings_.shape) {
            case ParticleShape::Point:
                direction = math::Normalized(RandomInsideSphere());
                break;
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                Vector3 p = RandomInsideSphere();
                if (settings_.shape == ParticleShape::Hemisphere) p.y = std::abs(p.y);
                direction = math::Normalized(p);
                if (direction == Vector3(0)) direction = {0, 1, 0};
                offset = p * settings_.shapeRadius;
                break;
            }
            case ParticleShape::Cone: {
                const float spread = std::tan(settings_.coneAngle * math::kDeg2Rad);
                // The square root spreads points evenly over the disc instead of crowding the
                // centre. The same `a` and `r` set both offset and direction, so particles at the
                // rim lean out furthest: at 45 degrees and r = 1 the tilt is the full 45.
                const float a = Random01() * 2 * math::kPi, r = std::sqrt(Random01());
                direction = math::Normalized(
                    Vector3(std::cos(a) * r * spread, 1.0f, std::sin(a) * r * spread));
                offset = Vector3(std::cos(a) * r, 0, std::sin(a) * r) * settings_.shapeRadius;
                break;
            }
        }
        Particle& p = pool_[static_cast<size_t>(count_++)];
        p.position = origin + basis * offset;
        // Normalizing after the transform keeps the emitter's scale out of the speed, though it
        // still stretches the offset above.
        p.velocity = math::Normalized(basis * direction) * RandomRange(settings_.startSpeed);
        p.age = 0;
        // Step divides the age by the lifetime, so it must stay above zero.
        p.lifetime = std::max(RandomRange(settings_.startLifetime), 1e-3f);
        p.startSize = p.size = RandomRange(settings_.startSize);
        p.startColor = settings_.startColor;
        p.color = Color{p.startColor.r * settings_.colorOverLifeStart.r,
                        p.startColor.g * settings_.colorOverLifeStart.g,
                        p.startColor.b * settings_.colorOverLifeStart.b,
                        p.startColor.a * settings_.colorOverLifeStart.a};
    }
}

void ParticleSimulation::Step(float dt, const Matrix4& emitter) {
    if (dt < 0) dt = 0;
    // Live particles age, move and fade (or die) with every step that takes time.
    if (count_ > 0 && dt > 0) VisibleChanges::Count();
    // Age and move the live particles first, so that those born this step start fresh.
    const Vector3 gravity{0, -9.81f * settings_.gravityModifier, 0};
    // Clamped so that strong drag stops a particle and never reverses it: drag 4 over 0.5 seconds
    // gives 1 - 2 = -1, taken as 0.
    const float damping = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and `i` stays put so that it is stepped too.
            // If number 1 of 5 dies, number 4 moves into its slot and is handled next. The pool
            // order is therefore not the order of birth.
            p = pool_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * damping;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.size = p.startSize * math::LerpUnclamped(1.0f, settings_.sizeOverLifeEnd, t);
        const Color over = Lerp(settings_.colorOverLifeStart, settings_.colorOverLifeEnd, t);
        p.color = {p.startColor.r * over.r, p.startColor.g * over.g, p.startColor.b * over.b,
                   p.startColor.a * over.a};
        ++i;
    }
    if (!emitting_) return;

    // Emission, cycle by cycle, so that a long step still fires every burst it passes.
    float remaining = dt;
    // With duration 1, time_ 0.75 and a looping step of 0.5, the first pass spends 0.25 to end the
    // cycle and the second spends the other 0.25 in the next one.
    while (emitting_ && remaining >= 0) {
        const float before = time_;
        const float cycleLeft = settings_.duration - time_;
        const float span = std::min(remaining, std::max(cycleLeft, 0.0f));
        time_ += span;
        remaining -= span;
        // Only time after the start delay counts: going from -0.5 to 0.25 gives 0.25 of emission.
        const float active = std::max(0.0f, time_ - std::max(before, 0.0f));
        emitCarry_ += settings_.rateOverTime * active;
        const int fromRate = static_cast<int>(emitCarry_);
        // The fraction carries over: at rate 10, steps of 0.25 add 2.5 each and emit 2, then 3.
        emitCarry_ -= static_cast<float>(fromRate);
        Emit(fromRate, emitter);
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= time_ &&
               time_ >= 0) {
            Emit(settings_.bursts[nextBurst_].count, emitter);
            ++nextBurst_;
        }
        if (time_ < settings_.duration) break;
        // A zero duration ends here even when looping, since such a cycle would use up no time and
        // the loop could not finish.
        if (!settings_.looping || settings_.duration <= 0) {
            emitting_ = false;
            break;
        }
        time_ -= settings_.duration;
        nextBurst_ = 0;
        if (remaining <= 0) {
            // Bursts at time 0 of the next cycle fire now rather than a step late.
            while (nextBurst_ < settings_.bursts.size() &&
                   settings_.bursts[nextBurst_].time <= time_) {
                Emit(settings_.bursts[nextBurst_].count, emitter);
                ++nextBurst_;
            }
            break;
        }
    }
}

}  // namespace engine
