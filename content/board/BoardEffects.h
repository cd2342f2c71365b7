#pragma once
// The board's effects: particle bursts and the coin pop above a Home. Sizes are world units,
// chosen against the 1.4-unit cell so that each effect reads on a 540 x 960 window without
// hiding the neighbouring cells.
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace content {

// The coin pop's clip: rises kCoinPopRise units, swells then shrinks, fades over kCoinPopSeconds.
// Where the pop starts. World text is depth tested and faces the camera, which looks down at
// about 54°: the pop must lie nearer the camera, along its view, than any part of the tallest
// model (the castle's front caps, 1.7 high and 0.42 forward) or a cap cuts into it. Raised and
// brought a little forward it clears them, and still shows just above a level-0 hut.
inline constexpr float kCoinPopHeight = 2.2f;
inline constexpr float kCoinPopForward = -0.2f;  // along z, towards the camera
inline constexpr float kCoinPopRise = 0.6f;
inline constexpr float kCoinPopSeconds = 0.8f;

struct CoinPop {
    engine::Animator* animator;  // plays "GenerateCoin"
    engine::WorldText* text;     // "+14", clear until the first pop
};

// Each effect is a child of `parent`, played by code only; the effects with several parts
// (the explosion) keep them as children of the one returned, so that Play reaches them all.
engine::ParticleSystem& AddAppearEffect(engine::SceneObject& parent);
engine::ParticleSystem& AddHealEffect(engine::SceneObject& parent);
engine::ParticleSystem& AddRainEffect(engine::SceneObject& parent);
engine::ParticleSystem& AddExplosionEffect(engine::SceneObject& parent);
// A looping flame effect that burns whenever `fire` is shown, from its first showing on.
engine::ParticleSystem& AddFireEffect(engine::SceneObject& fire);
// A looping plume of smoke over a ruin, whenever `ruin` is shown.
engine::ParticleSystem& AddRuinSmokeEffect(engine::SceneObject& ruin);
CoinPop AddCoinPop(engine::SceneObject& item);

}  // namespace content
