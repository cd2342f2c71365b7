/*
 * Measures the figure's speed each frame and passes it to the animator found in Awake; the Play
 * operations share Fire for their triggers. Without an animator the speed is still measured and
 * the triggers do nothing.
 */
#include "kit/input/HumanoidAnimationController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

void HumanoidAnimationController::Awake() {
    _animator = GetComponentInChildren<engine::Animator>(true);
    // From the default zero, the first frame would count the whole distance from the world's
    // origin as a move.
    _previousPosition = transform().position();
}

void HumanoidAnimationController::Update() {
    if (const engine::Rigidbody* body = _body.get()) {
        _speed = engine::math::Magnitude(body->velocity());
    } else {
        const engine::Vector3 position = transform().position();
        const float dt = engine::Time::deltaTime();
        // A frame of no time (a paused game) tells nothing new: the speed holds instead of
        // becoming 0 / 0.
        if (dt > 0) _speed = engine::math::Distance(position, _previousPosition) / dt;
        // Stored even in a frame of no time, so a move made during a pause is not counted once
        // time runs again.
        _previousPosition = position;
    }
    if (engine::Animator* animator = _animator.get()) animator->SetFloat(SpeedParameterId, _speed);
}

void HumanoidAnimationController::Fire(int trigger) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}

void HumanoidAnimationController::PlayDancing() {
    Fire(DancingParameterId);
}
void HumanoidAnimationController::PlayDeath() {
    Fire(DeathParameterId);
}
void HumanoidAnimationController::PlayIdle() {
    Fire(MovingParameterId);
}

}  // namespace kit
