#pragma once
// A cell's visuals; every field is set by the designer and may be none.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

class BombAnim;

class CellView : public engine::Component {
  public:
    static constexpr float kWarningSeconds = 1.3f;
    static constexpr float kWarningEndScale = 2.0f;
    static constexpr float kShakeDegrees = 10.0f;  // about z only
    static constexpr float kShakeVibrato = 10.0f;
    static constexpr float kShakeRandomness = 90.0f;

    engine::Ref<engine::SceneObject> _warning;           // shown during a shot warning
    engine::Ref<engine::ParticleSystem> _bombExp;        // the explosion
    engine::Ref<engine::SceneObject> _fire;              // shown while the cell burns
    engine::Ref<engine::SceneObject> _placeHighlighter;  // on the cell under a dragged item
    engine::Ref<engine::SceneObject> _emptyHighlighter;  // on every empty player cell while buying
    engine::Ref<BombAnim> _bomb;                         // the falling bomb above the cell

    // The warning marker at scale 1, shaking about z and growing to 2 over the warning, and the
    // falling bomb of level `l` (-1: the level-2 model).
    void OnWarning(int l);
    void OnWarningEnd();
    void OnBombExp();
    void OnFire();
    void OnFireEnd();
    void OnHighlight();
    void OnHighlightEnd();
    void OnEmptyHighlight();
    void OnEmptyHighlightEnd();
};
