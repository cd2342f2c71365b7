#pragma once
// A screen-space interface root. It scales its content from the reference resolution to the
// screen: in the match mode the scale factor blends, on a log scale, between width / reference
// width (match 0) and height / reference height (match 1); in the expand mode it is the smaller
// of the two, so that the whole reference layout fits on any screen shape. Its own rectangle is the
// screen in canvas units, pivot at the centre; its object's transform is set by the canvas (keep it
// a root object), so the world space of its elements is screen pixels.
//
// Layout (Rebuild) lays out every active element and lists the active graphics in drawing
// order: depth first, a parent before its children, siblings in order, so later siblings and
// children draw over earlier ones. The event system rebuilds every canvas before pointer
// notifications (step 3 of the frame); the renderer calls EventSystem::UpdateCanvases before
// drawing. Canvases draw by ascending sortingOrder, equal orders in the order they were enabled.
//
// A walk is recorded (element, parent, drawn graphic); while the scene's structure stays the same
// (Scene::structureVersion: no object or component added, removed, moved, activated or enabled)
// the next layouts replay the record instead of visiting the objects and sorting their components
// again. Each element is still laid out (one whose inputs have not changed costs a comparison, see
// RectTransform), and a graphic's draw item is described again only when its place (world matrix,
// rectangle) or the graphic itself (Graphic::revision) has changed since the item was made: most
// of an interface stands still while a few elements move.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/VisibleChanges.h"
#include "engine/math/Types.h"
#include "engine/ui/CanvasDrawItem.h"

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasScaleMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
  public:
    Canvas();
    ~Canvas() override;

    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 size) {
        reference_ = size;
        VisibleChanges::Count();
    }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // 0..1
    CanvasScaleMode scaleMode() const { return mode_; }
    void SetScaleMode(CanvasScaleMode mode) {
        mode_ = mode;
        VisibleChanges::Count();
    }
    // Screen pixels per canvas unit at least this (0: no floor), whatever the mode gives: on a
    // window too small for the reference layout its texts keep a readable size, and the layout
    // gets a canvas smaller than the reference to fit in instead.
    float minimumScale() const { return minimumScale_; }
    void SetMinimumScale(float scale) {
        minimumScale_ = scale;
        VisibleChanges::Count();
    }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    float scaleFactor() const;  // screen pixels per canvas unit
    Vector2 size() const;       // the screen in canvas units

    void Rebuild();
    // The graphics of the last Rebuild, in drawing order.
    const std::vector<CanvasDrawItem>& items() const { return items_; }
    // Lays out every canvas of the current scene now.
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // One element of the last walk, in walk order: enough to do its work again without walking
    // the objects, while the scene's structure has not changed (Scene::structureVersion).
    struct Element {
        RectTransform* rect;
        const RectTransform* parent;  // the parent object's; none for a root or a plain parent
        const Graphic* graphic;       // active and enabled, else none
        bool laidOut;                 // false for the canvas's own rectangle
        // The graphic's item in items_, and what it was made from.
        uint32_t item = 0;
        uint32_t worldVersion = 0;
        uint32_t revision = 0;
        uint32_t layoutVersion = 0;
    };

    void Walk(SceneObject& object, const RectTransform* parent);
    void Replay();
    void AddItem(Element& element);
    void Describe(Element& element, CanvasDrawItem& item) const;

    Vector2 reference_{1080, 1920};
    float match_ = 0;
    float minimumScale_ = 0;
    CanvasScaleMode mode_ = CanvasScaleMode::MatchWidthOrHeight;
    int sortingOrder_ = 0;
    std::vector<CanvasDrawItem> items_;
    std::vector<Element> elements_;
    uint64_t elementsVersion_ = 0;
    bool elementsKnown_ = false;
};

}  // namespace engine
