#include "content/board/BoardEffects.h"

#include "content/board/PlayOnShow.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasRenderer.h"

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
constexpr Color kFlameBirth{1.0f, 0.78f, 0.22f, 1.0f};
constexpr Color kFlameDeath{0.9f, 0.16f, 0.04f, 0.0f};
constexpr Color kSparkleWhite{1.0f, 1.0f, 0.96f, 1.0f};
constexpr Color kSparkleGold = Color::Hex(0xFFCC33);
constexpr Color kHealGreen = Color::Hex(0x5CFF7A);
constexpr Color kRainDrop = Color::Hex(0xCFEBFF);
constexpr Color kCloud{0.9f, 0.93f, 0.97f, 0.95f};
constexpr Color kCoinGold = Color::Hex(0xFFD23C);
constexpr Color kRuinSmokeBirth{0.35f, 0.33f, 0.32f, 0.75f};
constexpr Color kRuinSmokeDeath{0.55f, 0.55f, 0.56f, 0.0f};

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
    ParticleSettings s = Burst(22, 0.6f);
    s.shape = ParticleShape::Cone;
    s.coneAngle = 72;
    s.shapeRadius = 0.55f;
    s.startSpeed = {1.8f, 2.8f};
    s.startLifetime = {0.45f, 0.75f};
    s.startSize = {0.13f, 0.22f};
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
    ParticleSettings s = Stream(55, 0.6f, 60);
    s.shape = ParticleShape::Cone;
    s.coneAngle = 10;
    s.shapeRadius = 0.55f;
    s.startSpeed = {0.8f, 1.4f};
    s.startLifetime = {0.7f, 1.1f};
    s.startSize = {0.14f, 0.26f};
    s.sizeOverLifeEnd = 0.3f;
    s.gravityModifier = -0.06f;
    Tint(s, kHealGreen, {kHealGreen.r, 1.0f, kHealGreen.b, 0});
    return Effect(parent, "HealEffect", {0, 0.1f, 0}, s);
}

engine::ParticleSystem& AddRainEffect(SceneObject& parent) {
    // A small cloud above the item and droplets falling from it; the droplets' emitter is turned
    // over so that its cone points down, and they die about where they reach the item. Pale, so
    // that they show against the player's blue tiles.
    ParticleSettings cloud = Burst(10, 1.0f);
    cloud.shape = ParticleShape::Sphere;
    cloud.shapeRadius = 0.4f;
    cloud.startSpeed = {0.0f, 0.2f};
    cloud.startLifetime = {0.9f, 1.1f};
    cloud.startSize = {0.5f, 0.75f};
    cloud.sizeOverLifeEnd = 1.1f;
    Tint(cloud, kCloud, {kCloud.r, kCloud.g, kCloud.b, 0});
    engine::ParticleSystem& root = Effect(parent, "RainEffect", {0, 1.9f, 0}, cloud);

    ParticleSettings drops = Stream(80, 0.8f, 72);
    drops.startDelay = 0.1f;
    drops.shape = ParticleShape::Cone;
    drops.coneAngle = 4;
    drops.shapeRadius = 0.5f;
    drops.startSpeed = {3.4f, 4.2f};
    drops.startLifetime = {0.4f, 0.45f};
    drops.startSize = {0.09f, 0.13f};
    drops.sizeOverLifeEnd = 0.8f;
    drops.gravityModifier = 0.3f;
    Tint(drops, kRainDrop, {kRainDrop.r, kRainDrop.g, kRainDrop.b, 0.4f});
    engine::ParticleSystem& rain = Effect(root.gameObject(), "Drops", {0, -0.1f, 0}, drops);
    rain.transform().SetLocalEulerAngles({180, 0, 0});
    return root;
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

    ParticleSettings sparks = Burst(48, 0.9f);
    sparks.shape = ParticleShape::Hemisphere;
    sparks.shapeRadius = 0.2f;
    sparks.startSpeed = {3.5f, 6.5f};
    sparks.startLifetime = {0.4f, 0.8f};
    sparks.startSize = {0.2f, 0.34f};
    sparks.sizeOverLifeEnd = 0.3f;
    sparks.drag = 2.5f;
    sparks.gravityModifier = 0.5f;
    Tint(sparks, kSparkBirth, kSparkDeath);
    Effect(root.gameObject(), "Sparks", {0, 0, 0}, sparks);
    return root;
}

engine::ParticleSystem& AddFireEffect(SceneObject& fire) {
    // Tongues of flame licking up from the fire model's cones, without end while it is shown.
    ParticleSettings s = Stream(42, 1.0f, 48);
    s.looping = true;
    s.shape = ParticleShape::Cone;
    s.coneAngle = 12;
    s.shapeRadius = 0.4f;
    s.startSpeed = {0.8f, 1.4f};
    s.startLifetime = {0.45f, 0.75f};
    s.startSize = {0.3f, 0.48f};
    s.sizeOverLifeEnd = 0.25f;
    s.gravityModifier = -0.08f;
    Tint(s, kFlameBirth, kFlameDeath);
    engine::ParticleSystem& flames = Effect(fire, "Flames", {0, 0.1f, 0}, s);
    flames.gameObject().AddComponent<PlayOnShow>();
    return flames;
}

engine::ParticleSystem& AddRuinSmokeEffect(SceneObject& ruin) {
    // A thin plume from the burnt-out house, slow and grey, for as long as it stands ruined.
    ParticleSettings s = Stream(7, 1.0f, 16);
    s.looping = true;
    s.shape = ParticleShape::Cone;
    s.coneAngle = 8;
    s.shapeRadius = 0.15f;
    s.startSpeed = {0.35f, 0.6f};
    s.startLifetime = {1.4f, 2.0f};
    s.startSize = {0.22f, 0.34f};
    s.sizeOverLifeEnd = 2.4f;
    s.gravityModifier = -0.02f;
    // It rises about half a pixel a frame on the 540 x 960 window: at 30 steps a second it
    // moves a pixel a step, and the frames between leave its part of the screen alone.
    s.stepSeconds = 1.0f / 30;
    Tint(s, kRuinSmokeBirth, kRuinSmokeDeath);
    engine::ParticleSystem& smoke = Effect(ruin, "RuinSmoke", {-0.1f, 0.45f, 0.2f}, s);
    smoke.gameObject().AddComponent<PlayOnShow>();
    return smoke;
}

CoinPop AddCoinPop(SceneObject& item) {
    SceneObject& pop = Child(item, "CoinPop", {0, kCoinPopHeight, kCoinPopForward});
    // Tilted back to face the default camera, which looks down on the board at about 54°.
    pop.transform().SetLocalEulerAngles({54, 0, 0});
    auto& text = pop.AddComponent<engine::WorldText>();
    text.SetFontSize(0.55f);
    text.SetFont(engine::CanvasRenderer::DefaultBoldFont());  // none: the regular face
    text.SetColor(Color::Clear());                            // nothing shows before the first pop
    text.SetOutline(Color::Hex(0x5A3A00), 0.035f);            // reads on the pale tiles too

    const Color clear{kCoinGold.r, kCoinGold.g, kCoinGold.b, 0};
    engine::AnimationClip clip("GenerateCoin");
    clip.Position(0, {0, kCoinPopHeight, kCoinPopForward})
        .Position(kCoinPopSeconds, {0, kCoinPopHeight + kCoinPopRise, kCoinPopForward})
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
