#pragma once
// A small float for any object: from its first frame it moves by `_direction` * `_moveAmount`
// in its parent's space over `_stepDuration` and back, eased by `_easeType`, forever.
//
// Placing it: on a pickup or any decoration, usually on a child of the object that stands on
// the ground, so that the float is relative to it. The tween ends with the component.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace kit {

class FloatingAnimation : public engine::Component {
  public:
    engine::Vector3 _direction{0, 0, 1};
    engine::tween::Ease _easeType = engine::tween::Ease::InCubic;
    float _moveAmount = 1;
    float _stepDuration = 0.6f;  // seconds one way

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::tween::Tween float_;
};

}  // namespace kit
