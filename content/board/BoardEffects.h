#pragma once
// The board's effects: particle bursts and the coin pop above a Home.
#include "board/ViewSeams.h"
#include "engine/core/SceneObject.h"

namespace content {

struct CoinPop {
    AnimatorSeam* animator;  // plays "GenerateCoin"
    WorldTextSeam* text;     // "+14"
};

// Each effect is a child of `parent`, played by code only.
ParticleEffectSeam& AddAppearEffect(engine::SceneObject& parent);
ParticleEffectSeam& AddHealEffect(engine::SceneObject& parent);
ParticleEffectSeam& AddRainEffect(engine::SceneObject& parent);
ParticleEffectSeam& AddExplosionEffect(engine::SceneObject& parent);
// A looping flame effect that burns while `fire` is shown.
ParticleEffectSeam& AddFireEffect(engine::SceneObject& fire);
CoinPop AddCoinPop(engine::SceneObject& item);

}  // namespace content
