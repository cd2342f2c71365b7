#include "kit/camera/FloatingAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace kit {

void FloatingAnimation::Start() {
    float_ = engine::tween::LocalMove(transform(), _direction * _moveAmount, _stepDuration)
                 .SetRelative()
                 .SetEase(_easeType)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

// The tween dies with the object anyway; this covers the component going alone.
void FloatingAnimation::OnDestroy() {
    float_.Kill();
}

}  // namespace kit
