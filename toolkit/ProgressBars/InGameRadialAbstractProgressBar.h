#pragma once
// A world-space ring: a sprite whose own material draws the arc from its "_Arc2" float, the
// empty angle in degrees, (1 - value) x 360 (0 a full ring, 360 an empty one). Animated changes
// run at `_fillSpeed` degrees per second with the default ease. It pops in on creation (rising
// by `_moveUpAmount` and scaling to `_scaleUpFactor`) unless `_hideAtStart`.
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "toolkit/ProgressBars/AbstractProgressBar.h"

namespace engine {
class SpriteRenderer;
}

namespace TarnGames {

class InGameRadialAbstractProgressBar : public AbstractProgressBar {
  public:
    // The ring material's empty angle. Materials address their floats by name, so the name is
    // the identifier.
    static constexpr const char* Arc2PropertyIn = "_Arc2";

    engine::Ref<engine::SpriteRenderer> _progressBar;  // the ring
    float _fillSpeed = 360;                            // degrees per second
    float _moveUpAmount = 1;                           // world units risen when shown
    float _scaleUpFactor = 1;                          // uniform scale when shown
    float _showDuration = 0.15f;                       // seconds, pop-in and pop-out
    bool _hideAtStart = false;
    float _currentValue = 0;                   // 0..1
    engine::MaterialPtr _progressBarMaterial;  // the ring's own instance, taken on creation
    engine::Vector3 _initialLocalPosition{0};  // the rest position, taken on creation

    void SetValue(float value) override;
    void SetValueImmediately(float value) override;
    float GetValue() const override { return _currentValue; }
    engine::tween::Sequence Show() override;
    engine::tween::Sequence Hide(bool withoutAnimation) override;
    void Reset() override { SetValueImmediately(0); }

    static float EmptyDegrees(float value) { return (1 - value) * 360; }

  protected:
    void Awake() override;

  private:
    void StopArcTweens() const;
    engine::tween::Sequence PopTo(engine::Vector3 localPosition, float scale,
                                  engine::tween::Ease ease);
};

}  // namespace TarnGames
