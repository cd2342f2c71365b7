/*
 * Each Update asks Placement for a border point and a direction, then shows the indicator there or
 * hides it. Placement works in screen pixels: ScreenDirection projects the player and a point
 * slightly nearer the target, and a ray cast against the screen box turns that direction into a
 * point on the border. Awake must run first, because it takes the camera and measures the box.
 */
#include "ui/RadarManager.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Vectors this short become exactly zero, which avoids dividing by almost nothing and lets
// Placement test for "no direction" with a plain comparison.
constexpr float kZeroLength = 1e-5f;

engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = glm::length(v);
    return length > kZeroLength ? v / length : engine::Vector3(0);
}

engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    const float length = glm::length(v);
    return length > kZeroLength ? v / length : engine::Vector2(0);
}

}  // namespace

void RadarManager::Awake() {
    Singleton<RadarManager>::Awake();
    _mainCamera = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float half = kBorderFraction * 0.5f;
    // Centre and half extents. On a 1000 x 2000 screen `half` is 0.45, so the box reaches 450 and
    // 900 pixels from (500, 1000): x from 50 to 950, y from 100 to 1900. The depth extent is above
    // zero so that a ray in the plane z = 0 runs inside the box.
    _screenBounds = engine::Bounds{{0.5f * w, 0.5f * h, 0}, {half * w, half * h, half}};
    DisableRadars();
}

// Hidden unless the target is off screen and there is a way to point at it. Decided before the
// images are touched, so that a shown indicator is not hidden and shown again every frame (each
// switch is a change of the interface's structure that the canvas would walk again for).
void RadarManager::Update() {
    engine::Vector2 centre, direction;
    if (Placement(centre, direction))
        EnableRadar(centre, direction);
    else
        DisableRadars();
}

bool RadarManager::Placement(engine::Vector2& centre, engine::Vector2& direction) const {
    if (!_target || !_player || !_mainCamera) return false;
    if (TargetOnScreen()) return false;
    // The fraction of elapsed cycles is the fill: at 3 s, 3 x 0.5 = 1.5 cycles, so the image is
    // half full.
    if (_progress)
        _progress->SetFillAmount(std::fmod(engine::Time::time() * kFillCyclesPerSecond, 1.0f));

    engine::Vector3 playerScreen;
    direction = ScreenDirection(playerScreen);
    if (direction == engine::Vector2(0)) return false;  // no way to point: stay hidden
    // The ray points away from the target, and the border point is taken along it at `distance`.
    // For a player inside the box, the entry point of this ray lies behind its origin, on the
    // target's side, and has a negative distance. Player x 500, direction (1, 0) and distance -450
    // give 500 + 450 = 950, the right border.
    const engine::Ray backwards{{playerScreen.x, playerScreen.y, 0},
                                {-direction.x, -direction.y, 0}};
    float distance = 0;
    if (!_screenBounds.IntersectRay(backwards, distance)) return false;
    centre = {playerScreen.x - direction.x * distance, playerScreen.y - direction.y * distance};
    return true;
}

bool RadarManager::TargetOnScreen() const {
    const engine::Vector3 v = _mainCamera->WorldToViewportPoint(_target->transform().position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

engine::Vector2 RadarManager::ScreenDirection(engine::Vector3& playerScreen) const {
    const engine::Vector3 player = _player->transform().position();
    const engine::Vector3 towards = NormalizedOrZero(_target->transform().position() - player);
    playerScreen = _mainCamera->WorldToScreenPoint(player);
    // Projects a point at most one world unit from the player instead of the target itself, since
    // a target behind the camera would project mirrored and reverse the direction.
    const engine::Vector3 ahead = _mainCamera->WorldToScreenPoint(player + towards);
    return NormalizedOrZero(engine::Vector2(ahead.x - playerScreen.x, ahead.y - playerScreen.y));
}

void RadarManager::DisableRadars() {
    for (const auto& image : _images)
        if (image) image->SetEnabled(false);
}

void RadarManager::EnableRadar(engine::Vector2 radarCenter, engine::Vector2 direction) {
    for (const auto& image : _images)
        if (image) image->SetEnabled(true);
    if (_radarParent) {
        engine::Transform& parent = _radarParent->transform();
        parent.SetPosition({radarCenter.x, radarCenter.y, 0});
        // Direction (1, 0) gives 0 degrees and (0, 1) gives 90, so the unturned indicator has to
        // point right.
        const float degrees = std::atan2(direction.y, direction.x) * engine::math::kRad2Deg;
        parent.SetEulerAngles({0, 0, degrees});
    }
    if (_progress) _progress->transform().SetEulerAngles({0, 0, 180});
}

void RadarManager::SetProgressBarForTutorialEnabled(bool enabled) {
    if (_progressBarObject) _progressBarObject->SetActive(enabled);
}
