/*
 * Scales an interface root to the screen, lays out its elements and keeps the matching list of
 * draw items, which can also be tested against a point. Rebuild places the root first, then either
 * walks the active objects and records them in elements_, or replays that record while the scene's
 * structure version stays the same. Both routes lay an element out before its matrix and rectangle
 * are read for drawing. A recorded element finds its draw item by index, so the record may be
 * replayed only against the items_ made by the same walk.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/VisibleChanges.h"
#include "engine/math/Math.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::Canvas() = default;
Canvas::~Canvas() = default;  // OnDisable has taken it off the event system's list

void Canvas::Awake() {
    // Rebuild writes the screen's rectangle here and Walk hands it to the children as their
    // parent.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}
void Canvas::OnEnable() {
    EventSystem::Of(scene()).AddCanvas(*this);
}
void Canvas::OnDisable() {
    if (EventSystem* events = scene().FindSystem<EventSystem>()) events->RemoveCanvas(*this);
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = math::Clamp01(match);
    VisibleChanges::Count();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    VisibleChanges::Count();
    // Taken off the list and added again with the new order already stored. A disabled canvas is
    // skipped, as OnEnable is what puts it on the list.
    if (EventSystem* events = scene().FindSystem<EventSystem>(); events && isActiveAndEnabled()) {
        events->RemoveCanvas(*this);
        events->AddCanvas(*this);
    }
}

float Canvas::scaleFactor() const {
    const ScreenState& screen = scene().screen();
    // With no usable size, 1 avoids a division by zero here and a logarithm of zero below.
    if (reference_.x <= 0 || reference_.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    const float w = static_cast<float>(screen.width) / reference_.x;
    const float h = static_cast<float>(screen.height) / reference_.y;
    // On a 540x1920 screen with a 1080x1920 reference, w is 0.5 and h is 1: Expand gives 0.5, and
    // a match of 0.5 gives 2^-0.5, about 0.71.
    const float scale = mode_ == CanvasScaleMode::Expand
                            ? std::min(w, h)
                            : std::exp2(math::LerpUnclamped(std::log2(w), std::log2(h), match_));
    return std::max(scale, minimumScale_);
}

Vector2 Canvas::size() const {
    const ScreenState& screen = scene().screen();
    return Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)) /
           scaleFactor();
}

void Canvas::Rebuild() {
    const ScreenState& screen = scene().screen();
    const float s = scaleFactor();
    // Written only on change: a write marks every element's transform for recomputation.
    Transform& t = transform();
    const Vector3 centre(screen.width * 0.5f, screen.height * 0.5f, 0);
    if (t.localPosition() != centre) t.SetLocalPosition(centre);
    if (t.localRotation() != Quaternion(1, 0, 0, 0)) t.SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (t.localScale() != Vector3(s, s, 1)) t.SetLocalScale({s, s, 1});
    const Vector2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // The rectangle is in canvas units: 540 pixels at scale 0.5 are 1080 units.
    if (RectTransform* rt = ComponentKinds::RectOf(gameObject())) rt->SetRootRect(pixels / s);
    if (!gameObject().activeInHierarchy()) {
        items_.clear();
        // Replay indexes items_ through the record, so once the items are gone the record must not
        // be used again.
        elementsKnown_ = false;
        return;
    }
    // Read before the walk, so a structure change made during it leaves the stored version behind
    // and the next Rebuild walks again.
    const uint64_t version = scene().structureVersion();
    if (elementsKnown_ && elementsVersion_ == version) {
        Replay();
        return;
    }
    items_.clear();
    elements_.clear();
    Walk(gameObject(), nullptr);
    elementsVersion_ = version;
    elementsKnown_ = true;
}

void Canvas::Walk(SceneObject& object, const RectTransform* parent) {
    const auto [rt, g] = ComponentKinds::PartsOf(object);
    if (rt) {
        const bool laidOut = &object != &gameObject();
        const Graphic* drawn = g && g->isActiveAndEnabled() ? g : nullptr;
        Element& e = elements_.emplace_back(Element{rt, parent, drawn, laidOut});
        // Uses of e end before the recursion below, where emplace_back may move the elements.
        if (laidOut) rt->ApplyWithin(parent);
        if (drawn) AddItem(e);
    }
    for (size_t i = 0; i < object.children().size(); ++i) {
        SceneObject& child = *object.children()[i];
        // Passes this object's own rectangle, so children of an object without one get a null
        // parent, not a more distant ancestor's.
        if (child.activeInHierarchy()) Walk(child, rt);
    }
}

// The walk's work in the walk's order, from its list; the items are the walk's, each made again
// only when what it was made from has changed.
void Canvas::Replay() {
    for (Element& e : elements_) {
        // Comes before the version checks, so that they see what this layout changed.
        if (e.laidOut) e.rect->ApplyWithin(e.parent);
        if (!e.graphic) continue;
        const uint32_t worldVersion = e.graphic->transform().worldVersion();
        if (worldVersion == e.worldVersion && e.graphic->revision() == e.revision &&
            e.rect->layoutVersion() == e.layoutVersion)
            continue;
        Describe(e, items_[e.item]);
    }
}

void Canvas::AddItem(Element& e) {
    // The size before the push is the index the new item will have.
    e.item = static_cast<uint32_t>(items_.size());
    // Described in a local and copied in: emplace_back() would value-initialize the item, zeroing
    // all of it before its member initializers run, and that costs more than the rest here.
    CanvasDrawItem item;
    Describe(e, item);
    items_.push_back(item);
}

void Canvas::Describe(Element& e, CanvasDrawItem& item) const {
    // In a replay the item still holds its earlier contents, so a field that can change must be
    // written here or in Graphic::Describe, not left to its default.
    const Graphic& g = *e.graphic;
    const Matrix4& m = g.transform().localToWorldMatrix();
    const Rect local = e.rect->rect();
    e.worldVersion = g.transform().worldVersion();
    e.revision = g.revision();
    e.layoutVersion = e.rect->layoutVersion();
    item.graphic = &g;
    item.object = &g.gameObject();
    item.color = g.color();
    item.raycastTarget = g.raycastTarget();
    const Vector2 axisX(m[0]), axisY(m[1]);
    // The first two matrix columns are the element's axes in screen pixels, so their lengths are
    // its scales.
    const float sx = glm::length(axisX), sy = glm::length(axisY);
    item.pivot = Vector2(m[3]);
    // Most elements are not turned: atan2(±0, x > 0) is ±0, without the call.
    item.rotation =
        axisX.y == 0 && axisX.x > 0 ? axisX.y : std::atan2(axisX.y, axisX.x) * math::kRad2Deg;
    // An axis scaled to zero has no direction; the element then counts as upright instead of
    // dividing by zero.
    item.cosRotation = sx > 0 ? axisX.x / sx : 1;
    item.sinRotation = sx > 0 ? axisX.y / sx : 0;
    // The local rectangle is measured from the pivot: with the pivot at 540, a local x of -50, a
    // width of 100 and sx 2, it starts at 440 and is 200 wide.
    item.rect = {item.pivot.x + local.x * sx, item.pivot.y + local.y * sy, local.width * sx,
                 local.height * sy};
    // The geometric mean gives one figure for uneven scales: 2 and 0.5 give 1.
    item.scale = std::sqrt(sx * sy);
    g.Describe(item);
}

void Canvas::ForceUpdateCanvases() {
    if (Scene* scene = Scene::CurrentOrNull()) EventSystem::Of(*scene).UpdateCanvases();
}

// --- drawing data ----------------------------------------------------------------------------

bool CanvasDrawItem::Contains(Vector2 p) const {
    if (sinRotation != 0 || cosRotation != 1) {
        // Turn the point back by the element's rotation about its pivot.
        const Vector2 d = p - pivot;
        // With a quarter turn (cos 0, sin 1), a point 10 above the pivot becomes one 10 to its
        // right, where the unturned rectangle can be tested.
        p = pivot +
            Vector2(d.x * cosRotation + d.y * sinRotation, -d.x * sinRotation + d.y * cosRotation);
    }
    return p.x >= rect.x && p.y >= rect.y && p.x <= rect.x + rect.width &&
           p.y <= rect.y + rect.height;
}

}  // namespace engine
