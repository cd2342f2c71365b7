/*
 * Gathers rectangles, images and glyphs into one vertex list, one index list and a list of
 * commands, each covering a consecutive run of indices. The Add functions all end in AddQuad(),
 * which has Use() continue or open a command and then appends four vertices and six indices. The
 * order of calls is therefore the order of the commands. Each vertex also carries its shape's
 * size, radius and fill, so quads with different values can share a command. Commands hold plain
 * texture pointers, so the textures must live until the batch is drawn or cleared.
 */
#include "engine/render/CanvasBatch.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

void CanvasBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void CanvasBatch::Use(Kind kind, const Texture* texture, uint8_t cuts) {
    // Only the last command is compared: joining an earlier one would change the drawing order.
    // Textures A, B, A thus make three commands.
    if (!commands_.empty() && commands_.back().kind == kind &&
        commands_.back().texture == texture && commands_.back().cuts == cuts)
        return;
    // Starts empty at the current end of the indices; AddQuad() raises the count.
    commands_.push_back({kind, texture, static_cast<uint32_t>(indices_.size()), 0, cuts});
}

// `geometry` is the area covered, `shape` the full rectangle from which uv, corners and fill are
// measured. They differ only when a fill crops the quad.
void CanvasBatch::AddQuad(const Rect& geometry, const Rect& shape, const Rect& uv,
                          const Color& color, float radius, float kind, float radialStart,
                          float radialDirection, float radialAmount, const Texture* texture) {
    // Returns before Use(), so that an empty quad leaves no empty command and does not split a
    // run.
    if (geometry.width <= 0 || geometry.height <= 0) return;
    const Vector2 centre = shape.center();
    const float hw = shape.width * 0.5f, hh = shape.height * 0.5f;
    // At half the shorter side the ends are full semicircles: a 100 x 20 shape asked for radius 30
    // gets 10.
    radius = math::Clamp(radius, 0.0f, std::min(hw, hh));
    const uint8_t cuts = (radius > 0 ? kRoundedCut : 0) | (radialAmount < 1 ? kRadialCut : 0);
    Use(!texture ? Kind::Shape : kind == 1.0f ? Kind::Glyph : Kind::Image, texture, cuts);
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    const float xs[2] = {geometry.x, geometry.x + geometry.width};
    const float ys[2] = {geometry.y, geometry.y + geometry.height};
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run counter-clockwise with y up: bottom left, bottom right, top right, top left.
        const int ix = (corner == 1 || corner == 2) ? 1 : 0, iy = corner >= 2 ? 1 : 0;
        const float x = xs[ix], y = ys[iy];
        // uv follows the geometry's place inside the shape, so a cropped fill keeps the image.
        const float fx = shape.width > 0 ? (x - shape.x) / shape.width : 0;
        const float fy = shape.height > 0 ? (y - shape.y) / shape.height : 0;
        // A shape 200 wide filled to 0.25 from the left has its right edge at fx = 0.25, so it
        // shows the image's first quarter unsqueezed; localX there is -50, still measured from the
        // full shape's centre.
        vertices_.push_back({x, y, uv.x + uv.width * fx, uv.y + uv.height * fy, color.r, color.g,
                             color.b, color.a, x - centre.x, y - centre.y, hw, hh, radius, kind,
                             radialStart, radialDirection, radialAmount});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, with `first` shifting them to
    // this quad's vertices.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + i);
    commands_.back().indexCount += 6;
}

namespace {
// The part of `rect` a horizontal or vertical fill leaves visible.
Rect Cropped(const Rect& rect, const ImageFill& fill) {
    const float amount = math::Clamp01(fill.amount);
    Rect r = rect;
    if (fill.method == FillMethod::Horizontal) {
        r.width = rect.width * amount;
        // Filling from the right keeps the right edge in place: x = 0, width 200 and amount 0.25
        // give x = 150, width 50.
        if (fill.origin == 1) r.x = rect.x + rect.width - r.width;
    } else if (fill.method == FillMethod::Vertical) {
        r.height = rect.height * amount;
        if (fill.origin == 1) r.y = rect.y + rect.height - r.height;
    }
    return r;
}
void Radial(const ImageFill& fill, float& start, float& direction, float& amount) {
    // Origins bottom, right, top, left as angles counter-clockwise from +X.
    constexpr float kOrigins[4] = {-math::kPi / 2, 0.0f, math::kPi / 2, math::kPi};
    // The clamp keeps an out-of-range origin inside the table.
    start = kOrigins[std::clamp(fill.origin, 0, 3)];
    direction = fill.clockwise ? -1.0f : 1.0f;
    // Other methods get 2, which is above 1 and so means no radial cut; Cropped() handles their
    // amount instead.
    amount = fill.method == FillMethod::Radial360 ? math::Clamp01(fill.amount) : 2.0f;
}
}  // namespace

void CanvasBatch::AddRect(const Rect& rect, const Color& color, float cornerRadius,
                          const ImageFill& fill) {
    float start, direction, amount;
    Radial(fill, start, direction, amount);
    // Drops an empty radial fill, whose geometry is still full size. An empty horizontal or
    // vertical fill has no area and is dropped by AddQuad().
    if (amount <= 0) return;
    AddQuad(Cropped(rect, fill), rect, {0, 0, 1, 1}, color, cornerRadius, 0.0f, start, direction,
            amount, nullptr);
}

void CanvasBatch::AddImage(const Rect& rect, const Texture& texture, const Color& color,
                           float cornerRadius, const ImageFill& fill, const Rect& uv) {
    float start, direction, amount;
    Radial(fill, start, direction, amount);
    if (amount <= 0) return;
    AddQuad(Cropped(rect, fill), rect, uv, color, cornerRadius, 2.0f, start, direction, amount,
            &texture);
}

void CanvasBatch::AddText(const TextLayout& layout, const Font& font, const Color& color,
                          Vector2 offset) {
    for (const TextLayout::Quad& q : layout.quads()) {
        const Rect r{q.rect.x + offset.x, q.rect.y + offset.y, q.rect.width, q.rect.height};
        // No radius and a radial amount of 2, so glyphs carry no cuts, and consecutive ones from
        // the same atlas share a command.
        AddQuad(r, r, q.uv, color, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, &font.atlas());
    }
}

void CanvasBatch::AddTextOutline(const TextLayout& layout, GlyphOutline& outline, float pixel,
                                 const Color& color) {
    // Comes first because the loop reads uv rectangles of rims that may only now be baked.
    outline.Bake(layout);
    // The margin in layout units, added on every side: a margin of 3 at 0.5 units per pixel is
    // 1.5, so a quad 10 wide becomes 13.
    const float m = outline.margin() * pixel;
    for (const TextLayout::Quad& q : layout.quads()) {
        const Rect r{q.rect.x - m, q.rect.y - m, q.rect.width + 2 * m, q.rect.height + 2 * m};
        AddQuad(r, r, outline.uv(q.glyph), color, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, &outline.atlas());
    }
}

void CanvasBatch::AddGlyph(const Rect& rect, const Rect& uv, const Font& font, const Color& color) {
    AddQuad(rect, rect, uv, color, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, &font.atlas());
}

Rect CanvasBatch::Bounds(const Command& command) const {
    // Starts inside out, so that the first vertex sets both corners. After Rotate() the result is
    // the upright box around the turned quads.
    Vector2 lo(1e30f), hi(-1e30f);
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        const CanvasVertex& v = vertices_[indices_[i]];
        lo = glm::min(lo, Vector2(v.x, v.y));
        hi = glm::max(hi, Vector2(v.x, v.y));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void CanvasBatch::Rotate(size_t firstVertex, Vector2 pivot, float cosAngle, float sinAngle) {
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        CanvasVertex& v = vertices_[i];
        // Both offsets are taken before v.x is overwritten, as the new y needs the old x. With
        // cosine 0 and sine 1, (1, 0) about the origin goes to (0, 1).
        const float dx = v.x - pivot.x, dy = v.y - pivot.y;
        v.x = pivot.x + dx * cosAngle - dy * sinAngle;
        v.y = pivot.y + dx * sinAngle + dy * cosAngle;
    }
}

}  // namespace engine
