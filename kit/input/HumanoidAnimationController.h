#pragma once
// Feeds a humanoid's animator: every frame the float parameter "Speed" gets the figure's speed
// (its body's when _body is set, otherwise the distance its object moved since the previous
// frame over the frame time), and the Play operations fire the triggers "Dancing", "Death" and
// "Moving" (PlayIdle: the animator's graph leaves its idle through "Moving").
//
// Placing one: on the figure, with an engine::Animator on it or on a child (taken when the
// object wakes); _body optional.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/render/Animator.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class HumanoidAnimationController : public engine::Component {
  public:
    static inline const int DancingParameterId = engine::Animator::StringToHash("Dancing");
    static inline const int DeathParameterId = engine::Animator::StringToHash("Death");
    static inline const int MovingParameterId = engine::Animator::StringToHash("Moving");
    static inline const int SpeedParameterId = engine::Animator::StringToHash("Speed");

    engine::Ref<engine::Rigidbody> _body;  // may be none

    float Speed() const { return _speed; }  // units per second, as last given to "Speed"
    void PlayDancing();
    void PlayDeath();
    void PlayIdle();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Fire(int trigger);

    float _speed = 0;
    engine::Ref<engine::Animator> _animator;
    engine::Vector3 _previousPosition{0};
};

}  // namespace kit
