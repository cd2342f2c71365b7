/*
 * Moves and turns a camera after its target in one pass per frame: the target's pose gives an
 * anchor, a lagging heading swings the offset round it, the position is damped axis by axis, and
 * the rotation is then aimed from the new position. The heading and the damping velocity carry
 * over between frames, which is why they are seeded or cleared on creation, enabling and reset.
 * Reset relies on the pose that Awake stored.
 */
#include "kit/camera/ThirdPersonCameraFollower.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace kit {

namespace {
constexpr engine::Vector3 kWorldUp{0, 1, 0};
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// The rotation reduced to its turn about world up.
engine::Quaternion Heading(engine::Quaternion rotation) {
    // Keeps the offset level: a leaning target tilts the anchor's shift but not the offset.
    return engine::math::AngleAxis(engine::math::EulerAngles(rotation).y, kWorldUp);
}
}  // namespace

void ThirdPersonCameraFollower::Awake() {
    if (const engine::SceneObject* target = _target.get())
        _newTargetRotation = target->transform().rotation();
    _initialPosition = transform().position();
    _initialRotation = transform().rotation();
}

// The velocity of an earlier stint would fling the camera off whatever pose another follower
// left it in.
void ThirdPersonCameraFollower::OnEnable() {
    _velocity = engine::Vector3(0);
}

void ThirdPersonCameraFollower::Reset() {
    if (const engine::SceneObject* target = _target.get())
        _newTargetRotation = target->transform().rotation();
    _velocity = engine::Vector3(0);
    transform().SetPositionAndRotation(_initialPosition, _initialRotation);
}

void ThirdPersonCameraFollower::UpdateTarget(engine::SceneObject* targetTransform) {
    // The heading is not seeded again here, so the camera swings round to the new target's heading
    // over the following frames.
    _target = targetTransform;
}

void ThirdPersonCameraFollower::Follow() {
    const engine::SceneObject* target = _target.get();
    if (!target) return;
    const engine::Transform& t = target->transform();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 targetPosition = t.position();
    const engine::Vector3 anchor =
        targetPosition + t.right() * _shift.x + t.up() * _shift.y + t.forward() * _shift.z;

    // With a share of 0.5 and an upright target 90 degrees away in yaw, this call covers 45
    // degrees and the next 22.5.
    _newTargetRotation =
        Heading(engine::math::Slerp(_newTargetRotation, t.rotation(), _rotationalFollow));
    const engine::Vector3 desired = anchor + _newTargetRotation * _offset;
    const float lowest = targetPosition.y + _minMaxY.min;
    const float highest = targetPosition.y + _minMaxY.max;

    const engine::Vector3 current = transform().position();
    // The band limits the goal, not the damped result: with the target at y 1 and a band of 2 to
    // 4, a desired y of 7 becomes 5, yet the camera may be outside the band while it glides.
    const engine::Vector3 position{
        engine::math::SmoothDamp(current.x, desired.x, _velocity.x, _smoothDampXZ, kNoSpeedLimit,
                                 dt),
        engine::math::SmoothDamp(current.y, engine::math::Clamp(desired.y, lowest, highest),
                                 _velocity.y, _smoothDampY, kNoSpeedLimit, dt),
        engine::math::SmoothDamp(current.z, desired.z, _velocity.z, _smoothDampXZ, kNoSpeedLimit,
                                 dt)};

    const engine::Quaternion look =
        engine::math::LookRotation(anchor - position + kWorldUp * _lookAtOffset, kWorldUp);
    transform().SetPositionAndRotation(position, TurnTowards(look, dt));
}

// Two steps: the first takes the look's yaw (keeping the current pitch) at the faster rate,
// the second closes the rest, pitch included, at the slower one.
engine::Quaternion ThirdPersonCameraFollower::TurnTowards(engine::Quaternion look,
                                                          float deltaTime) const {
    namespace math = engine::math;
    const engine::Vector3 current = math::EulerAngles(transform().rotation());
    const engine::Vector3 wanted = math::EulerAngles(look);
    // The look's roll is taken over at once, so the first slerp below only has yaw to close.
    const engine::Quaternion keptPitch = math::Euler(current.x, current.y, wanted.z);
    const engine::Quaternion turned =
        math::Euler(math::EulerAngles(keptPitch).x, wanted.y, wanted.z);
    // The exponential turns a rate into a share of the way for this frame: 55 per second over 0.02
    // s gives about 0.67, and 10 per second about 0.18.
    const engine::Quaternion yawed =
        math::Slerp(keptPitch, turned, 1 - std::exp(-_rotationSpeedXZ * deltaTime));
    return math::Slerp(yawed, look, 1 - std::exp(-_rotationSpeedY * deltaTime));
}

}  // namespace kit
