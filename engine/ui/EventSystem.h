#pragma once
// The pointer event system: one per scene (scene.GetSystem<EventSystem>(), or EventSystem::Of),
// acting in step 3 of the frame. It lays out the canvases, finds what lies under the pointer,
// and sends the notifications of PointerHandlers.h.
//
// `over` is the topmost raycast target under the pointer: the last, in drawing order, of the
// active, enabled graphics marked as raycast targets whose rectangle holds the pointer (edges
// included), across all canvases (higher sortingOrder on top). Inactive elements are never
// hit. A notification goes to the first object from its target up through the parents that
// has a component handling it, and there to every active, enabled component that does, in
// component order.
//
// Frame by frame (the table test in tests/engine/ui/EventSystemTest.cpp plays these rows):
//
//   row | pointer this frame          | notifications, in this order
//   ----+-----------------------------+------------------------------------------------------
//    1  | goes down                   | hover moves to `over`: exit to the old hovered object
//       |                             | and its parents, enter to `over` and its parents (both
//       |                             | up to their common parent); then down to the press
//       |                             | target (the down handler from `over` up, or else the
//       |                             | click handler); the drag target is the drag handler
//       |                             | from `over` up
//    2  | held, moved less than the   | hover follows `over` (enter / exit as in row 1)
//       | drag threshold from the     |
//       | press position              |
//    3  | held, first reaches the     | beginDrag, then drag, to the drag target; if the press
//       | threshold                   | target is another object it gets its up now, and no
//       |                             | click follows
//    4  | held, moving after row 3    | drag to the drag target wherever the pointer is, also
//       |                             | outside it; hover follows `over`, so a held drag that
//       |                             | slides over a zone enters it
//    5  | held, not moving            | hover follows `over`; no drag
//    6  | goes up                     | up to the press target, wherever the pointer is; click
//       |                             | to it when the click handler from `over` up is the
//       |                             | press target; endDrag to the drag target if dragging;
//       |                             | then hover follows `over`
//    7  | up, not held                | hover follows `over`
//
// A handler that is inactive or disabled when its notification is due receives nothing; a
// target destroyed meanwhile reads as none.
#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Scene;
class Canvas;
class SceneObject;

class EventSystem : public FrameSystem {
  public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}
    static EventSystem& Of(Scene& scene);
    static EventSystem* current();  // the current scene's

    void PointerEvents() override;

    // Lays out every enabled canvas (see Canvas::Rebuild). Nothing is done while no change was
    // counted (VisibleChanges) and the screen has the same size since a layout that changed
    // nothing itself: it would lay out the same again.
    void UpdateCanvases();
    // Enabled canvases in drawing order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // The topmost raycast target at a screen point, from the last layout; none when nothing.
    SceneObject* Raycast(Vector2 screen) const;
    // Whether the pointer was over an interface element at the last pointer step.
    bool IsPointerOverGameObject() const { return data_.pointerCurrentRaycast.get() != nullptr; }
    // Whether the first touch is over an interface element now: false while no finger is down
    // (a pointer hovering is no touch), otherwise whether a raycast target of the last layout
    // lies under it. Reads the frame's input, so it holds from the fixed steps on as well.
    bool IsTouchOverGameObject(int touchIndex = 0) const;
    const PointerEventData& pointer() const { return data_; }

    // Pixels the pointer must travel from the press position before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // One pointer step from explicit input (PointerEvents calls it with the frame's input).
    void Process(Vector2 position, bool down, bool held, bool up);

  private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    void Hover(SceneObject* over);
    void Press(SceneObject* over);
    void Drag();
    void Release(SceneObject* over);

    Scene& scene_;
    std::vector<Canvas*> canvases_;
    // The change count and screen size of the last layout that was a fixed point (0: none).
    uint64_t laidOutAt_ = 0;
    int laidOutWidth_ = 0, laidOutHeight_ = 0;
    PointerEventData data_;
    Vector2 last_{0};
    bool seen_ = false;
    float dragThreshold_ = 10;
};

}  // namespace engine
