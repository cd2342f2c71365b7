#pragma once
// Orbits a focus point at a fixed distance. The player turns it with the input axes
// ("Vertical" pitches, "Horizontal" turns: the arrow keys, W/S, A/D); once no input has come
// for `alignDelay` seconds it swings back behind the focus's direction of travel, while the
// focus moves. The focus point lags behind the focus within `focusRadius` and re-centres at a
// rate set by `focusCentering` (the fraction of the gap left after one second is
// 1 - focusCentering). Turning and the delay run on unscaled time; the re-centring on game time.
// Runs after the frame's updates, once the focus moved.
//
// Placing it: on the camera; set `focus`. Switching with other followers on the same camera:
// enable one, disable the others. What creation does (the focus point on the focus, the
// rotation from `orbitAngles`) is done on every enabling; the camera takes its place on the
// next frame (PlaceAtOnce does it at once).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace kit {

class OrbitCamera : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> focus;  // may be none: the camera orbits the last point
    float distance = 5;                      // 1..30
    float focusRadius = 1;                   // >= 0; 0 keeps the focus point on the focus
    float focusCentering = 0.5f;             // 0..1
    engine::Vector2 orbitAngles{45, 0};      // degrees: x pitch, y yaw (yaw kept in 0..360)
    float rotationSpeed = 90;                // degrees per second, 1..360
    float minVerticalAngle = -30;            // degrees, -89..89
    float maxVerticalAngle = 60;             // degrees, -89..89
    float alignDelay = 5;                    // seconds of unscaled time, >= 0
    float alignSmoothRange = 45;             // degrees, 0..90
    engine::Vector3 focusPoint{0};
    engine::Vector3 previousFocusPoint{0};
    float lastManualRotationTime = 0;  // unscaled time

    // What a change of a value does in the editor: the focus point on the focus, the rotation
    // from `orbitAngles`, the camera placed there at once.
    void PlaceAtOnce();

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void UpdateFocusPoint();
    bool ManualRotation();
    bool AutomaticRotation();
    void ConstrainAngles();
    void Place(engine::Quaternion rotation);
    void SeatFocusPoint();
};

}  // namespace kit
