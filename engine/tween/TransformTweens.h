#pragma once
// Tween shortcuts on transforms, in the transform's scene's TweenSystem. Each tween has the
// transform as its target (Kill(transform) stops them all) and is linked to the transform's
// scene object: once it is destroyed the tween dies silently.
//
//   tween::Scale(view, 1.0f, 0.7f).SetEase(Ease::OutBack);
//   tween::ShakeRotation(warning, 1.3f, {0, 0, 10}, 10, 90, true);
//
// Other components get one-liners the same way, through the generic form:
//   TweenSystem::Of(scene).To<float>([s] { return s->value(); },
//                                    [s](float v) { s->SetValue(v); }, 1.0f, 0.5f, s)
//       .SetTarget(s);
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {

enum class RotateMode : uint8_t {
    Fast,           // the shortest way to the end rotation (quaternion slerp)
    FastBeyond360,  // Euler angles tweened as given, so 0 -> 720 turns twice
};

TweenSystem& SystemOf(Transform& transform);

// World and local position; one axis only (the others stay free for other tweens).
Tween Move(Transform& t, Vector3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vector3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

// Local scale.
Tween Scale(Transform& t, Vector3 end, float duration);
Tween Scale(Transform& t, float uniformEnd, float duration);

// World and local rotation: to Euler angles in degrees, or to a quaternion.
Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& t, Quaternion end, float duration);
Tween LocalRotate(Transform& t, Vector3 endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Quaternion end, float duration);

// Punches and shakes of the local position, local Euler angles (degrees) and local scale,
// each ending where it started. Strength is per axis; vibrato in oscillations per second;
// randomness in degrees 0..180 (see ShakeCurve).
Tween PunchPosition(Transform& t, Vector3 punch, float duration, float vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Transform& t, Vector3 punch, float duration, float vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& t, Vector3 punch, float duration, float vibrato = 10,
                 float elasticity = 1);
Tween ShakePosition(Transform& t, float duration, Vector3 strength, float vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, float vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, Vector3 strength, float vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Every tween whose target is the transform; see TweenSystem::Kill.
int Kill(Transform& t, bool complete = false);

}  // namespace engine::tween
