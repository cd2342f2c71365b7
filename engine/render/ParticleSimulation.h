#pragma once
// The CPU side of a particle effect: emission (bursts at set times and a continuous rate),
// motion, and size and colour over each particle's life. Particles live in world space, so an
// effect keeps its shape when its emitter moves. The pool is sized once from `maxParticles`;
// stepping, emitting and dying never allocate (a dead particle is swapped with the last live one,
// so order is not kept).
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape {
    Point,
    Sphere,      // outwards in every direction from a ball of `shapeRadius`
    Hemisphere,  // the upper half (+Y of the emitter)
    Cone,        // along the emitter's +Y within `coneAngle` degrees of it
};

// Defaults give a one-second, non-looping puff of ten white particles.
struct ParticleSettings {
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;
    float startDelay = 0.0f;
    Vector2 startLifetime{0.6f, 1.0f};  // seconds, drawn uniformly in [x, y]
    Vector2 startSpeed{2.0f, 4.0f};     // units per second
    Vector2 startSize{0.15f, 0.3f};     // world units, the quad's side
    Color startColor = Color::White();
    // Multiplied with the start colour from birth to death, linearly.
    Color colorOverLifeStart = Color::White();
    Color colorOverLifeEnd = {1, 1, 1, 0};
    // Multiplier of the start size at death (1 at birth), linear.
    float sizeOverLifeEnd = 0.2f;
    float gravityModifier = 0.0f;  // times 9.81 units/s^2 downwards
    float drag = 0.0f;             // velocity loss per second, 0..
    float rateOverTime = 0.0f;     // particles per second while emitting
    std::vector<ParticleBurst> bursts{ParticleBurst{}};
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;
    int maxParticles = 100;
    // The effect moves on in steps of at least this many seconds (0: every frame). A slow plume
    // whose particles move, grow and fade by less than a pixel a frame looks the same stepped
    // at half the frame rate, and changes the screen half as often.
    float stepSeconds = 0.0f;
};

struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    float age = 0, lifetime = 1;
    float startSize = 1, size = 1;
    Color startColor, color;
};

class ParticleSimulation {
  public:
    explicit ParticleSimulation(ParticleSettings settings = {}, uint32_t seed = 1);

    const ParticleSettings& settings() const { return settings_; }
    // Takes new settings; resizes the pool (the only call that may allocate) and clears it.
    void SetSettings(const ParticleSettings& settings);

    // Starts a fresh cycle (bursts again from their times). Playing while playing restarts.
    void Play();
    // Ends emission; live particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Advances by `dt` seconds; new particles start at `emitter`'s origin and shape.
    void Step(float dt, const Matrix4& emitter);

    bool isEmitting() const { return emitting_; }
    // Emitting, waiting for its start delay, or particles still alive.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int particleCount() const { return count_; }
    const Particle* particles() const { return pool_.data(); }
    float time() const { return time_; }  // seconds into the current cycle

  private:
    void Emit(int count, const Matrix4& emitter);
    float Random01();
    float RandomRange(Vector2 range) { return range.x + (range.y - range.x) * Random01(); }
    Vector3 RandomInsideSphere();

    ParticleSettings settings_;
    std::vector<Particle> pool_;
    int count_ = 0;
    bool emitting_ = false;
    float time_ = 0;        // cycle time; negative while the start delay runs
    float emitCarry_ = 0;   // fractional particles owed by the rate
    size_t nextBurst_ = 0;  // first burst of this cycle not yet fired
    uint32_t random_;
};

}  // namespace engine
