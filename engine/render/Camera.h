#pragma once
// A perspective camera at its object's position and rotation (scale is ignored), and the
// conversions between the world, the viewport and the screen.
//
// Spaces:
//   world     left-handed, +X right, +Y up, +Z forward.
//   view      the camera's own frame: also left-handed, looking along +Z.
//   clip      OpenGL's: x, y, z in -w..w, with w the view depth.
//   viewport  0..1 across the picture from its bottom-left corner; z is the view depth.
//   screen    pixels from the bottom-left corner (Screen::width() x Screen::height()); z is the
//             view depth.
// A point behind the camera has a negative depth; its x and y are mirrored, as the
// projection makes them, so callers that care check z first.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // The first active and enabled camera whose object is tagged "MainCamera", in the order
    // the cameras were enabled; none when there is no such camera in the current scene.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance);
    // Width over height: the screen's unless set; ResetAspect returns to the screen's.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();
    // On a picture narrower than this width over height the view widens, so that it shows as
    // much across as a picture of this shape would: a portrait layout keeps its sides on a
    // taller screen. Wider pictures keep the field of view. 0 (the default): off.
    float minimumAspect() const { return minimumAspect_; }
    void SetMinimumAspect(float aspect);
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    int pixelWidth() const;
    int pixelHeight() const;

    // For the renderer.
    Matrix4 worldToCameraMatrix() const;  // the view matrix
    Matrix4 cameraToWorldMatrix() const;
    Matrix4 projectionMatrix() const;  // view space to OpenGL clip space

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // `viewport.z` / `screen.z` is the depth in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point; unit direction. z of the point is ignored.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Direction in view space of the ray through a viewport point, with view depth 1.
    Vector3 ViewDirection(Vector2 viewport) const;
    // Half the picture's height at view depth 1: the field of view, widened on narrow pictures.
    float TanHalfHeight() const;

    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float aspect_ = 0;  // 0: follow the screen
    float minimumAspect_ = 0;
    Color background_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
