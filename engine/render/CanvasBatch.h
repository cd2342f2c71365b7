#pragma once
// The 2-D drawing of one canvas (or one world text), gathered as triangles in the caller's units
// with y up (screen pixels for the interface) and drawn by the backend in as few draw calls as
// textures allow. Shapes are rounded rectangles cut in the fragment shader (antialiased, any
// corner radius), optionally filled to an amount horizontally, vertically or radially; glyphs
// and images are textured quads. Consecutive items of one kind, texture and cuts share a draw
// call. Clear() keeps capacity, so rebuilding each frame is allocation-free once warm.
#include <cstdint>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;  // 0..1, clamped
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: where the fill starts: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;  // Radial360 only
};

struct CanvasVertex {
    float x, y;
    float u, v;
    float r, g, b, a;
    float localX, localY;  // position relative to the shape's centre
    float halfWidth, halfHeight;
    float radius;  // corner radius, clamped to the half size
    float kind;    // 0 shape, 1 glyph (coverage texture), 2 image (RGBA texture)
    // Radial fill: start angle (radians, counter-clockwise from +X), direction (+1 / -1), and
    // the filled fraction (>= 1: no radial cut).
    float radialStart, radialDirection, radialAmount;
};

inline Vector3 Position(const CanvasVertex& v) {
    return {v.x, v.y, 0.0f};
}

class CanvasBatch {
  public:
    // Draw calls split where the kind, the texture or the cuts change.
    enum class Kind : uint8_t { Shape, Glyph, Image };
    // What the quads of a command ask of the fragment shader beyond colour and texture: rounded
    // corners, a radial fill. The backend shades each command with a program that has only
    // these, so that a square panel pays nothing for its neighbour's rounded corners.
    enum Cut : uint8_t { kRoundedCut = 1, kRadialCut = 2 };
    struct Command {
        Kind kind;
        const Texture* texture;  // none for shapes
        uint32_t firstIndex, indexCount;
        uint8_t cuts = 0;
    };

    void Clear();
    void AddRect(const Rect& rect, const Color& color, float cornerRadius = 0.0f,
                 const ImageFill& fill = {});
    // An RGBA texture over `rect`, its uv rectangle `uv`, tinted by `color`, with the same corner
    // and fill options as a shape.
    void AddImage(const Rect& rect, const Texture& texture, const Color& color,
                  float cornerRadius = 0.0f, const ImageFill& fill = {},
                  const Rect& uv = {0, 0, 1, 1});
    // The glyph quads of a laid-out text, offset by `offset`.
    void AddText(const TextLayout& layout, const Font& font, const Color& color,
                 Vector2 offset = {0, 0});
    // The rims of a laid-out text's glyphs, from `outline` of the font it was laid out in, one
    // atlas pixel measuring `pixel` of the layout's units: to go under the text's AddText. Bakes
    // the rims the outline lacks.
    void AddTextOutline(const TextLayout& layout, GlyphOutline& outline, float pixel,
                        const Color& color);
    // One glyph of `font`'s atlas over `rect`, its atlas rectangle `uv` (for layouts of mixed
    // fonts, sizes and colours).
    void AddGlyph(const Rect& rect, const Rect& uv, const Font& font, const Color& color);
    // Turns the vertices from `firstVertex` on (what was added since vertices().size() read
    // that) counter-clockwise by the angle of (cosAngle, sinAngle) about `pivot`. Only where
    // they go turns: a rounded corner or a fill is cut in the shape's own frame, so it turns
    // with the quad.
    void Rotate(size_t firstVertex, Vector2 pivot, float cosAngle, float sinAngle);

    const std::vector<CanvasVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Command>& commands() const { return commands_; }
    // The box around the vertices of `command`, in the batch's units.
    Rect Bounds(const Command& command) const;
    bool empty() const { return indices_.empty(); }

  private:
    void AddQuad(const Rect& geometry, const Rect& shape, const Rect& uv, const Color& color,
                 float radius, float kind, float radialStart, float radialDirection,
                 float radialAmount, const Texture* texture);
    void Use(Kind kind, const Texture* texture, uint8_t cuts);

    std::vector<CanvasVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Command> commands_;
};

}  // namespace engine
