/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and a Transform
 * position. Setters store their value, mark the element stale and lay it out at once; those that
 * can alter the rectangle also refresh the children, whose layout is computed from it. Layout
 * records the position it wrote, so a later direct move of the Transform can be detected and read
 * back.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const SceneObject& object) {
    const SceneObject* parent = object.parent();
    return parent ? ComponentKinds::RectOf(*parent) : nullptr;
}
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    // A Transform moved since the last layout reads as the move.
    if (placed_ && !root_ && TransformMoved()) {
        const Vector3 p = transform().localPosition();
        return Vector2(p.x, p.y) - anchorReference_;
    }
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    MarkStale();
    Refresh();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    MarkStale();
    Refresh();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkStale();
    Refresh();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    MarkStale();
    Refresh();
}
// Children are not refreshed: the position leaves rect_ unchanged, and they follow through the
// Transform chain.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    placed_ = false;  // the new value wins over any direct move of the Transform
    MarkStale();
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    MarkStale();
    Refresh();
}

void RectTransform::Apply() {
    ApplyWithin(ParentRect(gameObject()));
}

// Along x, a parent spanning -200..200 with anchors 0 and 1, sizeDelta -20, pivot 0.5 and
// anchoredPosition 10 gives size 380, reference 0, written 10 and a rect starting at -190.
void RectTransform::Layout(Rect p) {
    // Must come before anchorReference_ and written_ are overwritten, since a direct move is
    // measured against the old ones.
    anchoredPosition_ = anchoredPosition();
    const Vector2 boxMin = p.min() + Vector2(p.width, p.height) * anchorMin_;
    const Vector2 boxMax = p.min() + Vector2(p.width, p.height) * anchorMax_;
    const Vector2 size = boxMax - boxMin + sizeDelta_;
    anchorReference_ = boxMin + (boxMax - boxMin) * pivot_;
    written_ = anchorReference_ + anchoredPosition_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vector3 local = transform().localPosition();
    if (local.x != written_.x || local.y != written_.y)
        transform().SetLocalPosition({written_.x, written_.y, local.z});
    placed_ = true;
    stale_ = false;
    laidOutIn_ = p;
    ++layoutVersion_;
}

void RectTransform::SetRootRect(Vector2 size) {
    root_ = true;
    pivot_ = Vector2(0.5f);
    sizeDelta_ = size;
    const Rect rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    // An unchanged size keeps layoutVersion_, so whatever was made from the rectangle stays
    // current.
    if (rect == rect_) return;  // the canvas sets it before every layout
    rect_ = rect;
    ++layoutVersion_;
}

// A child without a RectTransform ends the walk there; its own descendants are not reached.
void RectTransform::RefreshChildren() {
    for (const auto& child : gameObject().children())
        if (RectTransform* rt = ComponentKinds::RectOf(*child)) rt->Refresh();
}

void RectTransform::Refresh() {
    // Parent first, because the children read its new rect_.
    Apply();
    RefreshChildren();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Transform& t = transform();
    corners[0] = t.TransformPoint({rect_.x, rect_.y, 0});
    corners[1] = t.TransformPoint({rect_.x, rect_.y + rect_.height, 0});
    corners[2] = t.TransformPoint({rect_.x + rect_.width, rect_.y + rect_.height, 0});
    corners[3] = t.TransformPoint({rect_.x + rect_.width, rect_.y, 0});
}

Rect RectTransform::screenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Taking extremes over all four corners keeps the box right under rotation: a 100 x 100 square
    // turned 45 degrees gives about 141 x 141.
    Vector2 lo(c[0]), hi(c[0]);
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, Vector2(c[i]));
        hi = glm::max(hi, Vector2(c[i]));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
