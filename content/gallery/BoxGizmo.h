#pragma once
// Draws an OrientedBoundingBoxBehavior's box as a blue wire cube while the behaviour's
// `_drawGizmos` is on: the view of helper shapes that an editor would give it. Twelve thin bars
// along the box's edges, laid after the frame's updates from the box as it stands (GetOBB), so
// a rebuilt box (OnValidate) is drawn where it now is; with the flag off they are hidden.
// Placing it: on an object of its own at the world's root (the bars take world poses), with
// `_box` set.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "kit/motion/OrientedBoundingBoxBehavior.h"

namespace content::gallery {

class BoxGizmo : public engine::Component {
  public:
    engine::Ref<kit::OrientedBoundingBoxBehavior> _box;
    engine::Color _color = engine::Color::Hex(0x1E6BFF);  // the editor's gizmo blue
    float _thickness = 0.02f;                             // of a bar, world units

    static constexpr int kEdges = 12;
    // The bars in a fixed order (see BoxGizmo.cpp); hidden while the box is not drawn.
    const std::array<engine::Ref<engine::SceneObject>, kEdges>& edges() const { return edges_; }
    bool IsDrawn() const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Ref<engine::SceneObject> wire_;  // the bars' parent, shown and hidden as one
    std::array<engine::Ref<engine::SceneObject>, kEdges> edges_;
};

}  // namespace content::gallery
