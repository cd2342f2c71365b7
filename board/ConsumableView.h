#pragma once
// An item's visuals: one model per level, the ruin, the shield, the coin pop and the effects.
// Every field but `_model` is set in the item's template; any of them may be none.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"

class ConsumableView : public engine::Component {
  public:
    static constexpr float kPopInStartScale = 0.5f;
    static constexpr float kPopInSeconds = 0.7f;

    std::array<engine::Ref<engine::SceneObject>, 3> _modelByLevels;  // index = item level
    engine::Ref<engine::SceneObject> _destroyedModel;                // the ruin
    engine::Ref<engine::ParticleSystem> _appeareParticle;            // played when a model is shown
    engine::Ref<engine::SceneObject> _shield;   // shown while the item is shielded
    engine::Ref<engine::Animator> _coin;        // the coin pop above a Home
    engine::Ref<engine::WorldText> _coinCount;  // the coin pop's text
    engine::Ref<engine::ParticleSystem> _heal;  // a repair
    engine::Ref<engine::ParticleSystem> _rain;  // a fire put out
    // The model currently shown: _modelByLevels[0] from the first frame on.
    engine::Ref<engine::SceneObject> _model;

    // Pop-in: the view's object goes to half scale and grows back to 1 over 0.7 s (back-out).
    void OnCreate();
    // Shows the model of `level` (0..2; anything else is ignored) in place of the current one.
    void SetLevelView(int level);
    // The ruin replaces the model; nothing when either is missing.
    void ShowDestroyed();
    void OnFix();
    void OnShield();
    void OnShieldBreak();
    // "+count" on the coin text, then the "GenerateCoin" trigger of the coin animator.
    void OnCoinGenerate(int count);
    void OnHeal();
    void OnRain();

  protected:
    void Start() override;

  private:
    engine::SceneObject* CurrentModel();
};
