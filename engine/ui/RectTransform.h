#pragma once
// The layout of an interface element inside its parent's rectangle, in the canvas's units.
//
// The anchors (fractions of the parent's rectangle, min and max) mark an anchor box; the
// element's size is the box's size plus `sizeDelta`, and its pivot (a fraction of its own
// rectangle) sits at the box's pivot point plus `anchoredPosition`. The layout writes the pivot
// position into the object's Transform local position (x, y), so the Transform chain maps the
// element into the screen: a canvas's world space is screen pixels. Local scale and rotation
// are the Transform's own.
//
// Moving the Transform directly (a tween of the position, placing an element at a pixel
// position) is kept: the next layout reads the move back into `anchoredPosition`.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/VisibleChanges.h"
#include "engine/math/Types.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // The element's rectangle in its own local units, relative to its pivot.
    Rect rect() const { return rect_; }
    Vector2 size() const { return {rect_.width, rect_.height}; }
    // Corners in world (= screen) space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The screen-pixel box around the corners.
    Rect screenRect() const;

    // Lays out this element against its parent, then its descendants.
    void Refresh();
    // Counts the layouts that may have changed rect(): what is made from the rectangle is current
    // while this number stays the same.
    uint32_t layoutVersion() const { return layoutVersion_; }

  private:
    friend class Canvas;

    void MarkStale() {
        stale_ = true;
        VisibleChanges::Count();
    }
    void Apply();  // this element only
    // parent: the parent object's, or none. Inline, as the canvas asks it of every element each
    // frame: the same inputs give the same layout, so it is skipped unless a setter, the parent's
    // rectangle or a direct move of the Transform has changed something since the last one.
    void ApplyWithin(const RectTransform* parent) {
        const Rect& within = parent ? parent->rect_ : kNoParent;
        if (root_ || (!stale_ && placed_ && within == laidOutIn_ && !TransformMoved())) return;
        Layout(within);
    }
    void Layout(Rect parent);
    void SetRootRect(Vector2 size);  // a canvas's own rectangle
    void RefreshChildren();
    // Since the last layout wrote its position.
    bool TransformMoved() const {
        const Vector3 p = gameObject().transform().localPosition();
        return p.x != written_.x || p.y != written_.y;
    }

    static constexpr Rect kNoParent{};

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0};
    Vector2 sizeDelta_{100};
    Rect rect_{-50, -50, 100, 100};
    // From the last layout: the anchor box's pivot point and the local position written.
    Vector2 anchorReference_{0};
    Vector2 written_{0};
    // The parent's rectangle of the last layout, and whether a setter has changed this element's
    // own values since: with neither changed and the Transform where the layout put it, a
    // layout would write what is already there.
    Rect laidOutIn_;
    bool stale_ = true;
    bool placed_ = false;
    bool root_ = false;
    uint32_t layoutVersion_ = 0;
};

}  // namespace engine
