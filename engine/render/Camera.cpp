/*
 * Does the camera's projection arithmetic and keeps the list from which the main camera is picked.
 * TanHalfHeight() and aspect() are the shared base: the projection matrix, WorldToViewportPoint()
 * and ViewDirection() take their extents from them, so points and rays agree with the picture.
 * Screen conversions are the viewport ones scaled by the pixel size. No matrix or extent is
 * cached, so a setter or a new screen size takes effect at the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {

namespace {
// Enabled cameras of every scene, in enabling order; main() filters by the current scene.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // Covers a camera destroyed while still listed, whose pointer main() would otherwise follow.
    // If OnDisable() has already removed it, this erases nothing.
    auto& list = EnabledCameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::OnEnable() {
    // Appending puts a re-enabled camera behind the others, which changes which one main() finds
    // first.
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::main() {
    // Without a current scene this is null, which no camera's scene address equals, so the loop
    // finds nothing.
    const Scene* scene = Scene::CurrentOrNull();
    for (Camera* c : EnabledCameras())
        if (&c->scene() == scene && c->isActiveAndEnabled() &&
            c->gameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // Keeps the half angle's tangent positive and finite: 0 would give zero extents to divide by,
    // and 180 has no usable tangent.
    fieldOfView_ = std::clamp(degrees, 1e-3f, 179.0f);
}
void Camera::SetNearClipPlane(float distance) {
    // At a near distance of 0 the projection would give all points the same depth.
    near_ = std::max(distance, 1e-4f);
}
void Camera::SetFarClipPlane(float distance) {
    // Stored as given; it must differ from near_, as the projection divides by their difference.
    far_ = distance;
}
void Camera::SetAspect(float aspect) {
    // 0 means "follow the screen", so zero, negative and NaN input all act like ResetAspect().
    aspect_ = aspect > 0 ? aspect : 0;
}
void Camera::ResetAspect() {
    aspect_ = 0;
}
void Camera::SetMinimumAspect(float aspect) {
    minimumAspect_ = aspect > 0 ? aspect : 0;
}

float Camera::TanHalfHeight() const {
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
    const float a = aspect();
    // With 60 degrees the tangent is 0.577. For a minimum aspect of 1 and an actual 0.5 it becomes
    // 1.155, and the half width 1.155 * 0.5 = 0.577 is that of a square picture.
    return minimumAspect_ > 0 && a < minimumAspect_ ? tanHalf * minimumAspect_ / a : tanHalf;
}

int Camera::pixelWidth() const {
    // At least 1, so that a screen of zero size cannot cause a division by zero in aspect() or
    // ScreenToViewportPoint().
    return std::max(1, Screen::width());
}
int Camera::pixelHeight() const {
    return std::max(1, Screen::height());
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(t.rotation());
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The inverse of cameraToWorldMatrix(), built by undoing the move first and then the rotation.
    // The conjugate is the inverse only while the rotation is a unit quaternion.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Matrix4(1), -t.position());
}

Matrix4 Camera::projectionMatrix() const {
    // Left-handed view space (+Z ahead) into OpenGL's clip space (depth -1..1).
    return glm::perspectiveLH_NO(2 * std::atan(TanHalfHeight()), aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Straight from view space, with the same half extents ViewDirection uses: a point built on
    // a viewport edge comes back on it exactly, so edge tests (0 <= v <= 1) hold.
    const Vector3 view = glm::conjugate(transform().rotation()) * (world - transform().position());
    const float tanHalf = TanHalfHeight();
    // A point level with the eye would divide by zero; the tiny depth sends its x and y far off
    // instead, while the returned z stays 0.
    const float depth = view.z != 0 ? view.z : 1e-20f;
    const float halfWidth = tanHalf * aspect() * depth;
    const float halfHeight = tanHalf * depth;
    return {view.x / halfWidth * 0.5f + 0.5f, view.y / halfHeight * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewDirection(Vector2 viewport) const {
    const float tanHalf = TanHalfHeight();
    return {(viewport.x * 2 - 1) * (tanHalf * aspect()), (viewport.y * 2 - 1) * tanHalf, 1};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // ViewDirection() has z = 1, not unit length, so scaling by the depth lands exactly at that
    // view depth.
    const Vector3 view = ViewDirection({viewport.x, viewport.y}) * viewport.z;
    return transform().position() + transform().rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()),
            screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 view = ViewDirection({viewport.x, viewport.y});
    const Quaternion r = transform().rotation();
    // The origin uses the unnormalized direction, whose z is 1, so it lies on the near plane even
    // towards the corners; normalizing first would pull it short.
    return {transform().position() + r * (view * near_), glm::normalize(r * view)};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
