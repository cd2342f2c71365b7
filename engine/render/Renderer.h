#pragma once
// Base of everything drawn in the world from a scene object (mesh and sprite renderers). A
// renderer is drawn while its object is active and it is enabled: it joins the scene's
// RenderSystem on enable and leaves it on disable, so the frame walks only what is visible.
#include "engine/core/Component.h"
#include "engine/core/VisibleChanges.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer : public Component {
  public:
    ~Renderer() override;

    // Transparent items at equal depth draw in ascending order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        VisibleChanges::Count();
    }
    // Static scenery (ground, trees, tiles): its opaque items go into the scenery layer, drawn
    // once and copied into each frame while neither they nor the view change. A static
    // renderer may still move or be recoloured; the layer is then drawn again.
    bool isStatic() const { return static_; }
    void SetStatic(bool isStatic) {
        static_ = isStatic;
        VisibleChanges::Count();
    }
    // The world-space box of what this renderer draws.
    virtual Bounds bounds() const = 0;
    // Adds this frame's draw items.
    virtual void Collect(DrawList& list) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The world box of a local box under this object's transform.
    Bounds WorldBounds(const Bounds& local) const;

  private:
    void Leave();

    int sortingOrder_ = 0;
    bool static_ = false;
    class RenderSystem* system_ = nullptr;  // set while registered; outlives every component
};

}  // namespace engine
