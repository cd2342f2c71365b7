/*
 * Wraps a transform's getters and setters in small lambdas and hands them to the TweenSystem of
 * its scene. Position, scale and rotation tweens go through Make; punches and shakes call the
 * system directly but attach the same two things: the scene object as the link and the transform
 * as the target. Kill finds tweens by that target, so a new shortcut that leaves out SetTarget
 * would escape it. The lambdas hold a bare Transform pointer and rely on the link to end the tween
 * when the object is destroyed.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace engine::tween {

namespace {
// T is named explicitly by the callers because it selects how values are blended: float for one
// axis, Vector3 for three numbers, Quaternion for a rotation.
template <class T, class Getter, class Setter>
Tween Make(Transform& t, Getter get, Setter set, T end, float duration) {
    return SystemOf(t).To<T>(get, set, end, duration, &t.gameObject()).SetTarget(&t);
}

// The setter reads the current position afresh and replaces one coordinate, so MoveX and MoveY can
// run side by side. A start position remembered in the lambda would undo the other tween's
// progress at each update.
template <int Axis>
Tween MoveAxis(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p] { return p->position()[Axis]; },
        [p](float v) {
            Vector3 at = p->position();
            at[Axis] = v;
            p->SetPosition(at);
        },
        end, duration);
}
// Works like MoveAxis but on the position relative to the parent, so the tween does not fight a
// parent that moves meanwhile.
template <int Axis>
Tween LocalMoveAxis(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p] { return p->localPosition()[Axis]; },
        [p](float v) {
            Vector3 at = p->localPosition();
            at[Axis] = v;
            p->SetLocalPosition(at);
        },
        end, duration);
}
}  // namespace

// Looks the scene up at the time of the call, so creation and Kill reach the same system as long
// as the object stays in its scene.
TweenSystem& SystemOf(Transform& transform) {
    return TweenSystem::Of(transform.gameObject().scene());
}

// Writes the three coordinates together; with a MoveX running on the same transform, both set x
// and the later write stands.
Tween Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        t, [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration);
}
Tween MoveX(Transform& t, float end, float duration) {
    return MoveAxis<0>(t, end, duration);
}
Tween MoveY(Transform& t, float end, float duration) {
    return MoveAxis<1>(t, end, duration);
}
Tween MoveZ(Transform& t, float end, float duration) {
    return MoveAxis<2>(t, end, duration);
}

Tween LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end,
        duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
    return LocalMoveAxis<0>(t, end, duration);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
    return LocalMoveAxis<1>(t, end, duration);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
    return LocalMoveAxis<2>(t, end, duration);
}

Tween Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, duration);
}
// The three axes end at the same value, so a start of (1, 2, 1) with uniformEnd 1 loses its
// stretch and ends at (1, 1, 1).
Tween Scale(Transform& t, float uniformEnd, float duration) {
    return Scale(t, Vector3(uniformEnd), duration);
}

Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* p = &t;
    // The converted end picks the Quaternion overload, so this is no recursion. A quaternion keeps
    // no count of full turns: from 0, an end of 270 degrees about one axis turns 90 backwards, and
    // 720 does not turn at all.
    if (mode == RotateMode::Fast) return Rotate(t, math::Euler(endEuler), duration);
    // The angles are blended as plain numbers, so the way is not shortened: a start read as 350
    // with an end of 10 goes back through 340 degrees instead of forward through 20.
    return Make<Vector3>(
        t, [p] { return p->eulerAngles(); }, [p](Vector3 v) { p->SetEulerAngles(v); }, endEuler,
        duration);
}
Tween Rotate(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    return Make<Quaternion>(
        t, [p] { return p->rotation(); }, [p](Quaternion q) { p->SetRotation(q); }, end, duration);
}
// Chooses between the two ways as Rotate does, but reads and writes the rotation relative to the
// parent.
Tween LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* p = &t;
    if (mode == RotateMode::Fast) return LocalRotate(t, math::Euler(endEuler), duration);
    return Make<Vector3>(
        t, [p] { return p->localEulerAngles(); }, [p](Vector3 v) { p->SetLocalEulerAngles(v); },
        endEuler, duration);
}
Tween LocalRotate(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    return Make<Quaternion>(
        t, [p] { return p->localRotation(); }, [p](Quaternion q) { p->SetLocalRotation(q); }, end,
        duration);
}

// Acts on the local position, so the object can be punched while its parent moves. A LocalMove on
// the same transform writes the same property, and the two would overwrite each other.
Tween PunchPosition(Transform& t, Vector3 punch, float duration, float vibrato, float elasticity) {
    Transform* p = &t;
    return SystemOf(t)
        .Punch([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); },
               punch, duration, vibrato, elasticity, &t.gameObject())
        .SetTarget(&t);
}
Tween PunchRotation(Transform& t, Vector3 punch, float duration, float vibrato, float elasticity) {
    Transform* p = &t;
    return SystemOf(t)
        .Punch([p] { return p->localEulerAngles(); }, [p](Vector3 v) { p->SetLocalEulerAngles(v); },
               punch, duration, vibrato, elasticity, &t.gameObject())
        .SetTarget(&t);
}
// The punch is an offset added to the scale, not a factor: 0.2 takes a scale of 1 to 1.2 and a
// scale of 2 to 2.2 at the first peak.
Tween PunchScale(Transform& t, Vector3 punch, float duration, float vibrato, float elasticity) {
    Transform* p = &t;
    return SystemOf(t)
        .Punch([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, punch,
               duration, vibrato, elasticity, &t.gameObject())
        .SetTarget(&t);
}
// Duration comes before strength here, the reverse of the punches. The trailing vibrato and
// randomness are both floats, so swapping them compiles without an error.
Tween ShakePosition(Transform& t, float duration, Vector3 strength, float vibrato, float randomness,
                    bool fadeOut) {
    Transform* p = &t;
    return SystemOf(t)
        .Shake([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); },
               duration, strength, vibrato, randomness, fadeOut, &t.gameObject())
        .SetTarget(&t);
}
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, float vibrato, float randomness,
                    bool fadeOut) {
    Transform* p = &t;
    // The shake adds to the Euler angles read at the start; the angles are not read back
    // while it runs, so their 0..360 wrapping never shows.
    return SystemOf(t)
        .Shake([p] { return p->localEulerAngles(); }, [p](Vector3 v) { p->SetLocalEulerAngles(v); },
               duration, strength, vibrato, randomness, fadeOut, &t.gameObject())
        .SetTarget(&t);
}
// An axis with strength 0 keeps its scale, since the offset is scaled by the strength of its own
// axis.
Tween ShakeScale(Transform& t, float duration, Vector3 strength, float vibrato, float randomness,
                 bool fadeOut) {
    Transform* p = &t;
    return SystemOf(t)
        .Shake([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, duration,
               strength, vibrato, randomness, fadeOut, &t.gameObject())
        .SetTarget(&t);
}

// Matches the transform's address given to SetTarget, not the scene object used as the link;
// tweens made elsewhere with this transform as target are included.
int Kill(Transform& t, bool complete) {
    return SystemOf(t).Kill(&t, complete);
}

}  // namespace engine::tween
