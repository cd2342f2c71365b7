/*
 * Flies a collected item to its score icon on screen, then announces it and destroys it. Collect
 * finds the camera and icon, hangs the item under the camera and starts one tween sequence, whose
 * completion calls Finish. Without a camera or icon it only warns, leaving the item untouched for
 * a later try.
 */
#include "ui/CollectibleHUDCollector.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "kit/camera/CameraProjector.h"
#include "ui/ScoreGroupUIController.h"

void CollectibleHUDCollector::Start() {
    TakeServices();
}

// Fills only references that are still empty, so Collect can repeat a lookup that found nothing in
// Start.
void CollectibleHUDCollector::TakeServices() {
    if (!_cameraProjector) _cameraProjector = kit::CameraProjector::Instance();
    if (!_scoreGroupUIController) _scoreGroupUIController = ScoreGroupUIController::Instance();
}

void CollectibleHUDCollector::Collect() {
    if (flight_.IsActive()) return;
    TakeServices();
    engine::Transform* camera = _cameraProjector ? _cameraProjector->CameraTransform() : nullptr;
    engine::Transform* icon =
        _scoreGroupUIController ? _scoreGroupUIController->GetScoreTransform(type) : nullptr;
    if (!camera || !icon) {
        engine::Log::Warning("CollectibleHUDCollector: " + gameObject().name() +
                             (camera ? " has no counter to fly to" : " has no camera to ride"));
        return;
    }
    if (_collider) _collider->SetEnabled(false);
    // LocalMove below takes a camera-space end point, so the camera must already be the parent;
    // the flight then follows camera movement.
    transform().SetParent(camera, true);
    const engine::Vector3 iconOnScreen = icon->position();  // a screen canvas is in pixels
    const engine::Vector3 end =
        _cameraProjector->ConvertMousePositionToCameraSpace(iconOnScreen, kDepthInFrontOfCamera);

    namespace tween = engine::tween;
    using tween::Ease;
    flight_ =
        tween::TweenSystem::Of(scene())
            .NewSequence()
            .Append(tween::LocalMove(transform(), end, kFlightSeconds).SetEase(Ease::OutCubic))
            .Join(tween::Scale(transform(), _newScale, kFlightSeconds).SetEase(Ease::OutCubic))
            .SetLink(gameObject())
            .OnComplete([this] { Finish(); });
}

void CollectibleHUDCollector::Finish() {
    // Raised before the destroy request, so listeners run while the item is still there.
    if (CollectedFinishedEvent.HasListeners()) CollectedFinishedEvent.Raise();
    scene().Destroy(gameObject());
}
