/*
 * Turns the pointer state of a frame into calls on handler components of scene objects.
 * PointerEvents first brings the canvas layout up to date, since Raycast searches the items it
 * left behind; Process then picks among Press, Drag, Release and Hover from the down, held and up
 * flags. These steps share data_, which carries the hovered object and the press and drag targets
 * from one call to the next. Handlers run in the middle of a step and may destroy objects, so
 * data_ is read again after them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/VisibleChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {
// The same test as in Send, so an object chosen through HandlerFrom has a component to call unless
// its state changes in between.
template <class Handler>
bool Handles(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The first object from `from` up through its parents with a live handler, or none.
template <class Handler>
SceneObject* HandlerFrom(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (o->activeInHierarchy() && Handles<Handler>(*o)) return o;
    return nullptr;
}

// Every live handler component of `target`, in component order; by index, since a handler
// may add components.
template <class Handler, class Call>
void Send(SceneObject* target, Call&& call) {
    if (!target) return;
    Ref<SceneObject> alive(target);
    for (size_t i = 0; alive && i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        // Checked just before each call, so a handler that disables a later sibling component
        // silences it.
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
    }
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* o) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

EventSystem& EventSystem::Of(Scene& scene) {
    return scene.GetSystem<EventSystem>();
}

EventSystem* EventSystem::current() {
    Scene* scene = Scene::CurrentOrNull();
    return scene ? &Of(*scene) : nullptr;
}

// A canvas's order is read only on insertion: with orders 0 and 5 present, another 0 goes between
// them.
void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    // After every canvas of the same or lower order: equal orders keep their enabling order.
    auto at = std::find_if(canvases_.begin(), canvases_.end(), [&](const Canvas* c) {
        return c->sortingOrder() > canvas.sortingOrder();
    });
    canvases_.insert(at, &canvas);
    laidOutAt_ = 0;
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
    laidOutAt_ = 0;
}

void EventSystem::UpdateCanvases() {
    const ScreenState& screen = scene_.screen();
    // For example, at count 7 a layout that raises it to 9 stores 0; the next call starts at 9,
    // changes nothing and stores 9, and the one after returns early.
    const uint64_t before = VisibleChanges::count();
    if (before == laidOutAt_ && screen.width == laidOutWidth_ && screen.height == laidOutHeight_)
        return;
    for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->Rebuild();
    // A layout that placed something counted it; only the next one, changing nothing, shows
    // that the layout has settled.
    laidOutAt_ = VisibleChanges::count() == before ? before : 0;
    laidOutWidth_ = screen.width;
    laidOutHeight_ = screen.height;
}

SceneObject* EventSystem::Raycast(Vector2 screen) const {
    // Both loops run against the drawing order, so the first hit is the item drawn last.
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        const std::vector<CanvasDrawItem>& items = (*canvas)->items();
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->raycastTarget && item->Contains(screen)) return item->object;
    }
    return nullptr;
}

bool EventSystem::IsTouchOverGameObject(int touchIndex) const {
    const PointerState& p = scene_.input().pointer;
    return touchIndex == 0 && p.held && Raycast(p.position) != nullptr;
}

void EventSystem::PointerEvents() {
    UpdateCanvases();
    const PointerState& p = scene_.input().pointer;
    Process(p.position, p.down, p.held, p.up);
}

void EventSystem::Process(Vector2 position, bool down, bool held, bool up) {
    // The first step has no previous position; without the check, a pointer first seen at (300,
    // 200) would report that as movement.
    data_.delta = seen_ ? position - last_ : Vector2(0);
    data_.position = position;
    last_ = position;
    seen_ = true;
    SceneObject* over = Raycast(position);
    data_.pointerCurrentRaycast = over;

    // A press and release within one step runs both this branch and the release, so a very short
    // tap still clicks.
    if (down) {  // row 1
        Hover(over);
        Press(over);
    }
    if (held && !down) {  // rows 2 to 5
        Hover(over);
        Drag();
    }
    if (up) {  // row 6
        // Read from data_ again because a handler called above may have destroyed the object
        // `over` points to.
        Release(data_.pointerCurrentRaycast.get());
        Hover(data_.pointerCurrentRaycast.get());
    }
    if (!down && !held && !up) Hover(over);  // row 7
}

void EventSystem::Hover(SceneObject* over) {
    SceneObject* old = data_.pointerEnter.get();
    // Moving from child B to child C of A makes A the common object: B hears exit, C hears enter.
    // With nothing under the pointer there is no common object, and exit climbs to the root.
    if (old == over) return;
    // The nearest object above both keeps the pointer: it hears neither exit nor enter.
    const SceneObject* common = old;
    while (common && !IsAncestorOrSelf(common, over)) common = common->parent();
    data_.pointerEnter = over;
    // A handler may destroy its object at once: stop climbing from a destroyed one.
    for (Ref<SceneObject> o = old; o && o.get() != common; o = o ? o->parent() : nullptr)
        Send<IPointerExitHandler>(o.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (Ref<SceneObject> o = over; o && o.get() != common; o = o ? o->parent() : nullptr)
        Send<IPointerEnterHandler>(o.get(),
                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(SceneObject* over) {
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.eligibleForClick = true;
    SceneObject* press = HandlerFrom<IPointerDownHandler>(over);
    SceneObject* drag = HandlerFrom<IDragHandler>(over);
    // An object with only a click handler still becomes the press target, though it gets no down
    // call.
    data_.pointerPress = press ? press : HandlerFrom<IPointerClickHandler>(over);
    data_.pointerDrag = drag;
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Drag() {
    SceneObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        // Measured from the press position, so slow movement adds up. At threshold 10, an offset
        // of (6, 7) is about 9.2 and waits; (6, 8) is exactly 10 and starts the drag.
        if (glm::distance(data_.position, data_.pressPosition) < dragThreshold_) return;  // row 2
        data_.dragging = true;                                                            // row 3
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // Clearing the press target keeps Release from sending a second up. When one object is
        // both targets it stays pressed and can still be clicked after the drag.
        if (SceneObject* press = data_.pointerPress.get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.pointerPress = nullptr;
            data_.eligibleForClick = false;
        }
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
        return;
    }
    if (data_.delta != Vector2(0))  // rows 4 and 5
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(SceneObject* over) {
    SceneObject* press = data_.pointerPress.get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Pressing a button's label and releasing on its icon clicks, as both climb to the button. A
    // child that took the press with only a down handler gets no click, nor does its parent.
    if (press && data_.eligibleForClick && HandlerFrom<IPointerClickHandler>(over) == press)
        Send<IPointerClickHandler>(press,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (SceneObject* drag = data_.pointerDrag.get(); drag && data_.dragging)
        Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // Cleared last, so the up, click and end-drag handlers still see the targets and the dragging
    // flag.
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
}

}  // namespace engine
