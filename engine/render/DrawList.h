#pragma once
// One frame's world geometry, gathered by the scene walk and drawn by the backend: the opaque
// scenery (drawn into the scenery layer, see SceneryLayer), an opaque pass front to back (alike
// neighbours share one instanced draw), then a transparent pass sorted back to front along the
// camera's view direction. Capacity is kept across frames, so a steady scene allocates nothing
// here.
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// Shapes the unlit sprite shader cuts out of a quad's uv square.
enum class SpriteShape {
    None,    // the whole quad (meshes; textured sprites)
    Circle,  // disc inscribed in the quad, antialiased edge
    Ring,    // disc minus an inner disc of `ringInner` (0..1 of the outer radius)
};

// How a transparent item takes part in masking, through the stencil buffer: a mask marks the
// pixels it covers without drawing anything; a masked item draws only where no mask did. Masks
// draw first in the transparent pass, whatever their depth, so that every masked item sees
// all of them. The stencil is cleared every frame.
enum class StencilRole : uint8_t {
    None,
    Mask,
    OutsideMask,
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    Matrix4 model{1.0f};
    Color color = Color::White();
    ShaderKind shader = ShaderKind::Lit;
    bool transparent = false;
    SpriteShape shape = SpriteShape::None;
    float ringInner = 0.7f;
    // Ring only: the part left empty, in degrees clockwise from the top (0 = full ring).
    float arcEmptyDegrees = 0.0f;
    bool doubleSided = false;          // drawn from both sides (sprites, open shapes)
    const Texture* texture = nullptr;  // sampled and multiplied with the colour; none = white
    int sortingOrder = 0;              // transparent items: higher draws later at equal depth
    // Transparent items only: drawn after the screen's interface instead of before it (a
    // cursor that must show over the buttons).
    bool overInterface = false;
    StencilRole stencil = StencilRole::None;
    // Static scenery: kept in the scenery layer while it and the view stay as they are. Only
    // opaque items are; a transparent one draws with the transparent pass.
    bool scenery = false;
    float viewDepth = 0;    // written by Sort()
    uint32_t sequence = 0;  // submission order, written by Add()
};

class DrawList {
  public:
    void Clear();
    void Add(const DrawItem& item);
    // Orders the scenery and the opaque pass nearest first by each item's far side along
    // `forward` from `eye` (so that a ground under everything draws after what stands on it),
    // alike items together at equal depth, and the transparent pass masks first, then farthest
    // first by centre; equal depths keep sorting order (transparent), then submission order.
    void Sort(Vector3 eye, Vector3 forward);

    const std::vector<DrawItem>& scenery() const { return scenery_; }
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    // The transparent items over the interface, sorted as the transparent pass.
    const std::vector<DrawItem>& overInterface() const { return overInterface_; }
    size_t size() const {
        return scenery_.size() + opaque_.size() + transparent_.size() + overInterface_.size();
    }

  private:
    std::vector<DrawItem> scenery_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<DrawItem> overInterface_;
};

}  // namespace engine
