#pragma once
// The off-screen indicator. While `_target` is outside the main camera's view, the indicator
// sits on the border of the inner 90 % of the screen, on the line from the player's screen
// point towards the target, turned to point along it, its fill cycling from empty to full every
// two seconds. Hidden while the target is on screen (the viewport's edge counts as on screen),
// and while the target or the player is unset or destroyed. The target is tested by its
// viewport x and y alone (not its depth); the player's screen point normally lies inside the
// box, and when it lies outside on the far side of the target the indicator stays hidden.
//
// The screen box is measured once, on creation: a later change of the screen size does not move
// the border the indicator runs along.
#include <vector>

#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

class RadarManager : public Singleton<RadarManager> {
  public:
    engine::Ref<engine::SceneObject> _target;             // what the indicator points at
    engine::Ref<engine::SceneObject> _player;             // where the direction is measured from
    std::vector<engine::Ref<engine::Image>> _images;      // shown and hidden together
    engine::Ref<engine::SceneObject> _progressBarObject;  // the tutorial's extra bar
    engine::Ref<engine::RectTransform> _radarParent;      // placed and turned every frame
    engine::Ref<engine::Image> _progress;                 // the cycling fill
    engine::Ref<engine::Camera> _mainCamera;              // taken on creation
    engine::Bounds _screenBounds;                         // screen pixels, measured on creation

    static constexpr float kBorderFraction = 0.9f;  // of the screen, around its centre
    static constexpr float kFillCyclesPerSecond = 0.5f;

    void DisableRadars();
    // `radarCenter` in screen pixels; `direction` the way the indicator points, on screen.
    void EnableRadar(engine::Vector2 radarCenter, engine::Vector2 direction);
    void SetProgressBarForTutorialEnabled(bool enabled);

  protected:
    void Awake() override;
    void Update() override;

  private:
    // Where the indicator goes this frame (screen pixels) and the way it points; false while it
    // is to be hidden.
    bool Placement(engine::Vector2& centre, engine::Vector2& direction) const;
    bool TargetOnScreen() const;
    // The on-screen direction from the player towards the target; zero when they project to
    // one point.
    engine::Vector2 ScreenDirection(engine::Vector3& playerScreen) const;
};
