#pragma once
// The scene service that turns a screen point into a point in the camera's own space: a point a
// child of the camera can be placed at so that it shows under the pointer (the collectible
// flight to the HUD flies in that space, so it keeps its place on screen while the camera
// moves).
//
// Placing it: one per scene, on any object; set `_camera` to the camera the player sees
// (usually the main camera). Reach it through `CameraProjector::Instance()`.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"
#include "util/Singleton.h"

namespace kit {

class CameraProjector : public TarnGames::Singleton<CameraProjector> {
  public:
    engine::Ref<engine::Camera> _camera;  // may be none

    // The transform of `_camera`; none without a camera.
    engine::Transform* CameraTransform() const;

    // The point the camera shows at screen pixel (x, y) of `mousePositionInScreenSpace`,
    // `distance` in front of the camera, in the camera transform's local space (its scale
    // included). z of the screen point is not used. Without a camera: the zero vector.
    engine::Vector3 ConvertMousePositionToCameraSpace(engine::Vector3 mousePositionInScreenSpace,
                                                      float distance) const;
};

}  // namespace kit
