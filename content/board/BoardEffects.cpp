#include "content/board/BoardEffects.h"

#include "content/board/PlayOnShow.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"

namespace content {
namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::ParticleShape;
using engine::SceneObject;

// Particles are tinted by their colour over life (the start colour stays white), so that one
// effect runs through a gradient: a spark is born yellow-white and dies red.
constexpr Color kSparkBirth{1.0f, 0.95f, 0.55f, 1.0f};
constexpr Color kSparkDeath{1.0f, 0.32f, 0.04f, 0.0f};
constexpr Color kSmoke{0.17f, 0.15f, 0.14f, 0.8f};
constexpr Color kFlameBirth{1.0f, 0.86f, 0.32f, 0.95f};
constexpr Color kFlameDeath{0.95f, 0.22f, 0.04f, 0.0f};
constexpr Color kSparkleWhite{1.0f, 1.0f, 0.96f, 1.0f};
constexpr Color kSparkleGold = Color::Hex(0xFFCC33);
constexpr Color kHealGreen = Color::Hex(0x5CFF7A);
constexpr Color kRainBlue = Color::Hex(0x4FA3FF);
constexpr Color kCoinGold = Color::Hex(0xFFD23C);

SceneObject& Child(SceneObject& parent, const char* name, engine::Vector3 at) {
    SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    return o;
}

engine::ParticleSystem& Effect(SceneObject& parent, const char* name, engine::Vector3 at,
                               const ParticleSettings& settings) {
    auto& effect = Child(parent, name, at).AddComponent<engine::ParticleSystem>(settings);
    effect.SetPlayOnAwake(false);
    return effect;
}

// One burst of `count` at the start of a cycle of `seconds`.
ParticleSettings Burst(int count, float seconds) {
    ParticleSettings s;
    s.duration = seconds;
    s.bursts = {{0.0f, count}};
    s.maxParticles = count;
    return s;
}

// Emission at `rate` per second over `seconds`, no bursts.
ParticleSettings Stream(float rate, float seconds, int maxParticles) {
    ParticleSettings s;
    s.duration = seconds;
    s.bursts.clear();
    s.rateOverTime = rate;
    s.maxParticles = maxParticles;
    return s;
}

void Tint(ParticleSettings& s, Color birth, Color death) {
    s.startColor = Color::White();
    s.colorOverLifeStart = birth;
    s.colorOverLifeEnd = death;
}

// A ring of sparkles thrown out and up from the item's foot, white and gold together.
ParticleSettings Sparkles(Color color) {
    ParticleSettings s = Burst(18, 0.6f);
    s.shape = ParticleShape::Cone;
    s.coneAngle = 72;
    s.shapeRadius = 0.55f;
    s.startSpeed = {1.4f, 2.2f};
    s.startLifetime = {0.45f, 0.75f};
    s.startSize = {0.1f, 0.18f};
    s.sizeOverLifeEnd = 0.1f;
    s.drag = 2.5f;
    Tint(s, color, {color.r, color.g, color.b, 0});
    return s;
}

}  // namespace

engine::ParticleSystem& AddAppearEffect(SceneObject& parent) {
    engine::ParticleSystem& white =
        Effect(parent, "AppearEffect", {0, 0.1f, 0}, Sparkles(kSparkleWhite));
    Effect(white.gameObject(), "AppearGold", {0, 0, 0}, Sparkles(kSparkleGold));
    return white;
}

engine::ParticleSystem& AddHealEffect(SceneObject& parent) {
    // Sparkles drifting up through the repaired model for a moment.
    ParticleSettings s = Stream(45, 0.6f, 48);
    s.shape = ParticleShape::Cone;
    s.coneAngle = 10;
    s.shapeRadius = 0.5f;
    s.startSpeed = {0.8f, 1.4f};
    s.startLifetime = {0.7f, 1.1f};
    s.startSize = {0.1f, 0.2f};
    s.sizeOverLifeEnd = 0.3f;
    s.gravityModifier = -0.06f;
    Tint(s, kHealGreen, {kHealGreen.r, 1.0f, kHealGreen.b, 0});
    return Effect(parent, "HealEffect", {0, 0.1f, 0}, s);
}

engine::ParticleSystem& AddRainEffect(SceneObject& parent) {
    // Droplets from a small cloud above the item; the emitter is turned over so its cone points
    // down, and they die about where they reach the cell.
    ParticleSettings s = Stream(70, 0.8f, 64);
    s.shape = ParticleShape::Cone;
    s.coneAngle = 4;
    s.shapeRadius = 0.6f;
    s.startSpeed = {3.2f, 4.0f};
    s.startLifetime = {0.4f, 0.45f};
    s.startSize = {0.07f, 0.11f};
    s.sizeOverLifeEnd = 0.8f;
    s.gravityModifier = 0.3f;
    Tint(s, kRainBlue, {kRainBlue.r, kRainBlue.g, kRainBlue.b, 0.3f});
    engine::ParticleSystem& rain = Effect(parent, "RainEffect", {0, 1.8f, 0}, s);
    rain.transform().SetLocalEulerAngles({180, 0, 0});
    return rain;
}

engine::ParticleSystem& AddExplosionEffect(SceneObject& parent) {
    // Drawn in the order the parts join the renderer: the smoke first, under the flash and the
    // sparks. The smoke starts a little late and lingers after the sparks are gone.
    ParticleSettings smoke = Burst(14, 1.6f);
    smoke.startDelay = 0.06f;
    smoke.shape = ParticleShape::Hemisphere;
    smoke.shapeRadius = 0.3f;
    smoke.startSpeed = {0.5f, 1.4f};
    smoke.startLifetime = {0.9f, 1.4f};
    smoke.startSize = {0.45f, 0.7f};
    smoke.sizeOverLifeEnd = 1.8f;
    smoke.drag = 1.5f;
    smoke.gravityModifier = -0.04f;
    Tint(smoke, kSmoke, {kSmoke.r, kSmoke.g, kSmoke.b, 0});
    engine::ParticleSystem& root = Effect(parent, "Explosion", {0, 0.3f, 0}, smoke);

    ParticleSettings flash = Burst(6, 0.3f);
    flash.shape = ParticleShape::Sphere;
    flash.shapeRadius = 0.15f;
    flash.startSpeed = {0.0f, 0.6f};
    flash.startLifetime = {0.15f, 0.25f};
    flash.startSize = {0.9f, 1.2f};
    flash.sizeOverLifeEnd = 1.4f;
    Tint(flash, {1.0f, 0.95f, 0.7f, 0.9f}, {1.0f, 0.55f, 0.15f, 0});
    Effect(root.gameObject(), "Flash", {0, 0, 0}, flash);

    ParticleSettings sparks = Burst(40, 0.8f);
    sparks.shape = ParticleShape::Hemisphere;
    sparks.shapeRadius = 0.2f;
    sparks.startSpeed = {3.0f, 6.0f};
    sparks.startLifetime = {0.35f, 0.7f};
    sparks.startSize = {0.14f, 0.26f};
    sparks.sizeOverLifeEnd = 0.3f;
    sparks.drag = 3.0f;
    sparks.gravityModifier = 0.6f;
    Tint(sparks, kSparkBirth, kSparkDeath);
    Effect(root.gameObject(), "Sparks", {0, 0, 0}, sparks);
    return root;
}

engine::ParticleSystem& AddFireEffect(SceneObject& fire) {
    // Tongues of flame licking up from the fire model's cones, without end while it is shown.
    ParticleSettings s = Stream(34, 1.0f, 40);
    s.looping = true;
    s.shape = ParticleShape::Cone;
    s.coneAngle = 12;
    s.shapeRadius = 0.4f;
    s.startSpeed = {0.7f, 1.3f};
    s.startLifetime = {0.5f, 0.8f};
    s.startSize = {0.22f, 0.36f};
    s.sizeOverLifeEnd = 0.25f;
    s.gravityModifier = -0.08f;
    Tint(s, kFlameBirth, kFlameDeath);
    engine::ParticleSystem& flames = Effect(fire, "Flames", {0, 0.1f, 0}, s);
    flames.gameObject().AddComponent<PlayOnShow>();
    return flames;
}

CoinPop AddCoinPop(SceneObject& item) {
    SceneObject& pop = Child(item, "CoinPop", {0, kCoinPopHeight, 0});
    // Tilted back to face the default camera, which looks down on the board at about 54°.
    pop.transform().SetLocalEulerAngles({54, 0, 0});
    auto& text = pop.AddComponent<engine::WorldText>();
    text.SetFontSize(0.55f);
    text.SetColor(Color::Clear());  // nothing shows before the first pop

    const Color clear{kCoinGold.r, kCoinGold.g, kCoinGold.b, 0};
    engine::AnimationClip clip("GenerateCoin");
    clip.Position(0, {0, kCoinPopHeight, 0})
        .Position(kCoinPopSeconds, {0, kCoinPopHeight + kCoinPopRise, 0})
        .Scale(0, {0.5f, 0.5f, 0.5f})
        .Scale(0.15f, {1.25f, 1.25f, 1.25f})
        .Scale(0.35f, {1, 1, 1})
        .Scale(kCoinPopSeconds, {0.7f, 0.7f, 0.7f})
        .Tint(0, kCoinGold)
        .Tint(0.4f, kCoinGold)
        .Tint(kCoinPopSeconds, clear);
    auto& animator = pop.AddComponent<engine::Animator>();
    animator.SetClip("GenerateCoin", std::move(clip));
    return {&animator, &text};
}

}  // namespace content
