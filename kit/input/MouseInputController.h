#pragma once
// The pointer (mouse or first touch) as an input source. Every frame while IsInputEnabled it
// raises one of: tap when the button went down this frame, else move while it is held, else
// release when it went up this frame; the position is the pointer's now, on the input plane.
//
// Input plane: the world point the camera shows under the pointer at a depth of 20 units, in
// the camera's own frame (cx, cy, cz), becomes (cx, 0, cy). Its units are the world's at that
// depth, whatever the screen's size, so a joystick radius reads the same on every phone.
#include "engine/core/Object.h"
#include "kit/input/AbstractInputController.h"

namespace engine {
class Camera;
}

namespace kit {

class MouseInputController : public AbstractInputController {
  public:
    static constexpr float kPlaneDepth = 20;

    // The main camera when none is set by the time the object wakes.
    engine::Ref<engine::Camera> _camera;

    // A screen position in pixels (its z is ignored) on the input plane; zero without a camera.
    engine::Vector3 ConvertMousePositionToCameraSpace(
        engine::Vector3 mousePositionInScreenSpace) const;
    // The way back: the screen pixel (z: the depth, 20) where the camera shows a point of the
    // input plane; zero without a camera. Views draw the plane's points with it.
    engine::Vector3 ConvertCameraSpaceToScreen(engine::Vector3 planePoint) const;
    // The current pointer on the input plane.
    engine::Vector3 GetMouseWorldPosition() const;
    // Raises release at the current pointer, whether or not input is enabled: a scene that
    // takes control away mid-drag lets its controls settle.
    void ForcedRelease();
    void Reset() override;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace kit
