#include "kit/camera/CameraAspectRatioScaler.h"

#include "engine/core/Transform.h"

namespace kit {

void CameraAspectRatioScaler::Awake() {
    _camera = engine::Camera::main();
    _originPosition = transform().localPosition();
    Fit();
}

// A main camera below this object (or later on it) is enabled only after this component woke:
// the creation fit is made up for before the first frame is drawn.
void CameraAspectRatioScaler::Start() {
    if (!fittedOnCreation_) Fit();
}

void CameraAspectRatioScaler::Update() {
    if (_alwaysUpdate) Fit();
}

bool CameraAspectRatioScaler::CanFit() const {
    return _camera && _referenceResolution.x != 0 && _referenceResolution.y != 0;
}

float CameraAspectRatioScaler::AspectCorrection() const {
    if (!CanFit()) return 0;
    return 1 - (_referenceResolution.x / _referenceResolution.y) / _camera->aspect();
}

void CameraAspectRatioScaler::Fit() {
    if (!_camera) _camera = engine::Camera::main();
    if (!CanFit()) return;
    fittedOnCreation_ = true;
    const float k = AspectCorrection();
    engine::Transform& t = transform();
    t.SetLocalPosition(_originPosition + t.forward() * k * _zoomFactor.z +
                       t.right() * k * _zoomFactor.x + t.up() * k * _zoomFactor.y);
}

}  // namespace kit
