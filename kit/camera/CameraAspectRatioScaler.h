#pragma once
// Makes up for a screen whose shape differs from the one a scene was designed for, by moving
// the camera along its own axes: k = 1 - (reference width / height) / (camera width / height),
// and the camera goes to its creation spot + k * (right * _zoomFactor.x + up * _zoomFactor.y
// + forward * _zoomFactor.z). On a screen narrower than the reference k is negative: the
// camera backs away (and moves down and left by the x and y factors) to keep the sides in
// view; on a wider one it closes in.
//
// Placing it: on the main camera's object, or on a rig whose child is the main camera (it
// moves the object it sits on and reads the main camera's shape). Set `_referenceResolution`
// (1080 x 1920 for the portrait layout) and `_alwaysUpdate` to follow a window that changes
// shape.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"

namespace kit {

class CameraAspectRatioScaler : public engine::Component {
  public:
    engine::Vector2 _referenceResolution{0};  // width, height; either 0: nothing is fitted
    engine::Vector3 _zoomFactor{1, 1, 1};     // units along right, up, forward per unit of k
    bool _alwaysUpdate = false;               // fit again every frame
    engine::Ref<engine::Camera> _camera;      // the main camera, taken on creation
    engine::Vector3 _originPosition{0};       // the local position on creation

    // k for the camera's current shape; 0 when nothing can be fitted.
    float AspectCorrection() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool CanFit() const;
    void Fit();

    bool fittedOnCreation_ = false;
};

}  // namespace kit
