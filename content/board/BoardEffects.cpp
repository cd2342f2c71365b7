#include "content/board/BoardEffects.h"

#include "engine/core/Scene.h"

namespace content {
namespace {

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, engine::Vector3 at) {
    engine::SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    return o;
}

// TODO(render): particle settings of each effect.
ParticleEffectSeam& Effect(engine::SceneObject& parent, const char* name, engine::Vector3 at) {
    return Child(parent, name, at).AddComponent<ParticleEffectSeam>();
}

}  // namespace

ParticleEffectSeam& AddAppearEffect(engine::SceneObject& parent) {
    return Effect(parent, "AppearEffect", {0, 0.4f, 0});
}
ParticleEffectSeam& AddHealEffect(engine::SceneObject& parent) {
    return Effect(parent, "HealEffect", {0, 0.2f, 0});
}
ParticleEffectSeam& AddRainEffect(engine::SceneObject& parent) {
    return Effect(parent, "RainEffect", {0, 1.8f, 0});
}
ParticleEffectSeam& AddExplosionEffect(engine::SceneObject& parent) {
    return Effect(parent, "Explosion", {0, 0.3f, 0});
}
ParticleEffectSeam& AddFireEffect(engine::SceneObject& fire) {
    return Effect(fire, "Flames", {0, 0.1f, 0});
}

CoinPop AddCoinPop(engine::SceneObject& item) {
    engine::SceneObject& pop = Child(item, "CoinPop", {0, 1.6f, 0});
    // TODO(render): gold world text and the "GenerateCoin" clip (rise, swell, fade).
    return {&pop.AddComponent<AnimatorSeam>(), &pop.AddComponent<WorldTextSeam>()};
}

}  // namespace content
