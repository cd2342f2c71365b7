#include "kit/camera/OrbitCamera.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace kit {

namespace math = engine::math;

namespace {
constexpr float kInputThreshold = 0.001f;
constexpr float kCenteringStopDistance = 0.01f;
constexpr float kLeastSquaredMove = 1e-6f;

// Degrees clockwise from +Z (seen from above) of a horizontal direction; 0..360.
float HeadingOf(engine::Vector2 direction) {
    const float length = glm::length(direction);
    const float heading =
        std::acos(math::Clamp(direction.y / length, -1.0f, 1.0f)) * math::kRad2Deg;
    return direction.x < 0 ? 360 - heading : heading;
}
}  // namespace

// The creation step, taken on every enabling: an orbit created disabled beside other followers
// does not turn their camera, and one enabled again neither drags the camera in from where the
// focus was in its earlier stint nor keeps the rotation another follower left (it keeps the
// current rotation on frames without a turn).
void OrbitCamera::OnEnable() {
    SeatFocusPoint();
    transform().SetLocalRotation(math::Euler(orbitAngles.x, orbitAngles.y, 0));
}

void OrbitCamera::SeatFocusPoint() {
    if (const engine::SceneObject* target = focus.get())
        focusPoint = target->transform().position();
    previousFocusPoint = focusPoint;
}

void OrbitCamera::PlaceAtOnce() {
    SeatFocusPoint();
    Place(math::Euler(orbitAngles.x, orbitAngles.y, 0));
}

void OrbitCamera::LateUpdate() {
    UpdateFocusPoint();
    engine::Quaternion rotation = transform().localRotation();
    // Manual input wins: no automatic turn in a frame the player turned.
    if (ManualRotation() || AutomaticRotation()) {
        ConstrainAngles();
        rotation = math::Euler(orbitAngles.x, orbitAngles.y, 0);
    }
    Place(rotation);
}

void OrbitCamera::Place(engine::Quaternion rotation) {
    const engine::Vector3 lookDirection = rotation * engine::Vector3(0, 0, 1);
    transform().SetPositionAndRotation(focusPoint - lookDirection * distance, rotation);
}

void OrbitCamera::UpdateFocusPoint() {
    previousFocusPoint = focusPoint;
    const engine::SceneObject* target = focus.get();
    if (!target) return;
    const engine::Vector3 targetPoint = target->transform().position();
    if (focusRadius <= 0) {
        focusPoint = targetPoint;
        return;
    }
    const float gap = math::Distance(targetPoint, focusPoint);
    float t = 1;
    if (gap > kCenteringStopDistance && focusCentering > 0)
        t = std::pow(1 - focusCentering, engine::Time::deltaTime());
    if (gap > focusRadius) t = std::min(t, focusRadius / gap);
    focusPoint = targetPoint + (focusPoint - targetPoint) * math::Clamp01(t);
}

bool OrbitCamera::ManualRotation() {
    const engine::Vector2 input{engine::Input::GetAxis("Vertical"),
                                engine::Input::GetAxis("Horizontal")};
    if (std::abs(input.x) <= kInputThreshold && std::abs(input.y) <= kInputThreshold) return false;
    orbitAngles += rotationSpeed * engine::Time::unscaledDeltaTime() * input;
    lastManualRotationTime = engine::Time::unscaledTime();
    return true;
}

bool OrbitCamera::AutomaticRotation() {
    if (engine::Time::unscaledTime() - lastManualRotationTime < alignDelay) return false;
    const engine::Vector2 movement{focusPoint.x - previousFocusPoint.x,
                                   focusPoint.z - previousFocusPoint.z};
    const float squaredMove = glm::dot(movement, movement);
    if (squaredMove < kLeastSquaredMove) return false;

    const float heading = HeadingOf(movement);
    const float offAngle = std::abs(math::DeltaAngle(orbitAngles.y, heading));
    float step = rotationSpeed * std::min(engine::Time::unscaledDeltaTime(), squaredMove);
    // Slow down near the heading, and near its opposite: a camera looking back at a focus that
    // comes towards it is not flung round.
    if (offAngle < alignSmoothRange)
        step *= offAngle / alignSmoothRange;
    else if (180 - offAngle < alignSmoothRange)
        step *= (180 - offAngle) / alignSmoothRange;
    orbitAngles.y = math::MoveTowardsAngle(orbitAngles.y, heading, step);
    return true;
}

void OrbitCamera::ConstrainAngles() {
    orbitAngles.x = math::Clamp(orbitAngles.x, minVerticalAngle, maxVerticalAngle);
    if (orbitAngles.y < 0)
        orbitAngles.y += 360;
    else if (orbitAngles.y >= 360)
        orbitAngles.y -= 360;
}

}  // namespace kit
