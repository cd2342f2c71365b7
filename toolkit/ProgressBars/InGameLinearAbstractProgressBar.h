#pragma once
// An interface bar of two stacked sliders: the front one shows the value, the back one shows a
// change for a moment. A drop moves the front slider at once and the back one trails down
// after `_backSliderDelay`; a rise moves the back slider ahead at once and the front one
// follows after the delay. Animated moves run at `_fillSpeed` slider units per second,
// linearly. With `_useOneLayer` the back slider is hidden and the front one animates at once.
//
// The sliders receive the value unclamped and limit it to their own range (0..1 expected);
// the bar's own value is clamped.
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "toolkit/ProgressBars/AbstractProgressBar.h"

namespace engine {
class Slider;
}

namespace TarnGames {

class InGameLinearAbstractProgressBar : public AbstractProgressBar {
  public:
    engine::Ref<engine::Slider> _backSlider;
    engine::Ref<engine::Slider> _frontSlider;
    float _fillSpeed = 1;           // slider units per second
    float _backSliderDelay = 0.4f;  // seconds, two-layer mode only
    float _showDuration = 0.3f;     // seconds, pop-in and pop-out
    bool _useOneLayer = false;
    bool _hideAtStart = false;
    float _currentValue = 0;  // 0..1

    void SetValue(float value) override;
    void SetValueImmediately(float value) override;
    float GetValue() const override { return _currentValue; }
    engine::tween::Sequence Show() override;
    engine::tween::Sequence Hide(bool withoutAnimation) override;
    void Reset() override { SetValueImmediately(0); }

  protected:
    void Awake() override;

  private:
    static void MoveImmediately(engine::Slider* slider, float value);
    void Animate(engine::Slider* slider, float value) const;

    // The bar's own running pop-in or pop-out: each Show and Hide stops it, so that a bar
    // shown again is not hidden by an older Hide finishing later, and a hidden bar is not
    // grown back to full size by an older Show. A caller's tweens on the transform are left
    // alone.
    engine::tween::Sequence popping_;
};

}  // namespace TarnGames
