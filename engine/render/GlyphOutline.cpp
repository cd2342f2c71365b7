#include "engine/render/GlyphOutline.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeights[] = {256, 512, 1024, 2048};

// A glyph's pixels in the font's atlas, rows bottom to top.
struct Bitmap {
    const uint8_t* pixels;
    int stride, x, y, width, height;

    float At(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= height) return 0.0f;
        return pixels[static_cast<size_t>(y + row) * stride + static_cast<size_t>(x + column)] /
               255.0f;
    }
    // Coverage at (sx, sy) in pixels from the glyph's corner, filtered as the GPU filters it.
    float Sample(float sx, float sy) const {
        const float fx = sx - 0.5f, fy = sy - 0.5f;
        const float x0 = std::floor(fx), y0 = std::floor(fy);
        const float tx = fx - x0, ty = fy - y0;
        const int c = static_cast<int>(x0), r = static_cast<int>(y0);
        const float bottom = At(c, r) * (1 - tx) + At(c + 1, r) * tx;
        const float top = At(c, r + 1) * (1 - tx) + At(c + 1, r + 1) * tx;
        return bottom * (1 - ty) + top * ty;
    }
};

Bitmap GlyphBitmap(const Font& font, const Font::Glyph& g) {
    const Texture& atlas = font.atlas();
    const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
    const int x0 = static_cast<int>(std::lround(g.u0 * w)),
              x1 = static_cast<int>(std::lround(g.u1 * w));
    const int y0 = static_cast<int>(std::lround(g.v0 * h)),
              y1 = static_cast<int>(std::lround(g.v1 * h));
    return {atlas.pixels().data(), atlas.width(), x0, y0, x1 - x0, y1 - y0};
}

// Writes the rim of `glyph` into the box at (left, bottom) of `pixels`, `margin` pixels wider
// than the glyph on every side: as much cover as the eight shifted copies laid over each other.
void BakeRim(const Bitmap& glyph, float width, int margin, std::vector<uint8_t>& pixels, int left,
             int bottom) {
    const float d = width * 0.7071f;
    const float around[8][2] = {{width, 0}, {-width, 0}, {0, width}, {0, -width},
                                {d, d},     {-d, d},     {d, -d},    {-d, -d}};
    for (int row = 0; row < glyph.height + 2 * margin; ++row)
        for (int column = 0; column < glyph.width + 2 * margin; ++column) {
            const float sx = static_cast<float>(column - margin) + 0.5f;
            const float sy = static_cast<float>(row - margin) + 0.5f;
            float uncovered = 1.0f;
            for (const auto& o : around) uncovered *= 1.0f - glyph.Sample(sx - o[0], sy - o[1]);
            pixels[static_cast<size_t>(bottom + row) * kAtlasWidth +
                   static_cast<size_t>(left + column)] =
                static_cast<uint8_t>(std::lround((1.0f - uncovered) * 255.0f));
        }
}

}  // namespace

GlyphOutline::GlyphOutline(const Font& font, float width)
    : font_(font), width_(width), margin_(std::ceil(width) + 2.0f) {
    const int margin = static_cast<int>(margin_);
    const std::vector<Font::Glyph>& glyphs = font.glyphs();
    std::vector<stbrp_rect> rects;
    for (const Font::Glyph& g : glyphs) {
        const Bitmap bitmap = GlyphBitmap(font, g);
        // One pixel more, left empty, keeps a neighbour out of the filter's reach.
        rects.push_back({static_cast<int>(rects.size()), bitmap.width + 2 * margin + 1,
                         bitmap.height + 2 * margin + 1, 0, 0, 0});
    }
    size_t area = 0;
    for (const stbrp_rect& r : rects) area += static_cast<size_t>(r.w) * static_cast<size_t>(r.h);
    int height = 0;
    std::vector<stbrp_node> nodes(kAtlasWidth);
    for (const int h : kAtlasHeights) {
        height = h;
        // A height whose area is short of the glyphs' is not tried: the packer sorts each time.
        if (area > static_cast<size_t>(kAtlasWidth) * h &&
            h != kAtlasHeights[std::size(kAtlasHeights) - 1])
            continue;
        stbrp_context pack;
        stbrp_init_target(&pack, kAtlasWidth, h, nodes.data(), static_cast<int>(nodes.size()));
        if (stbrp_pack_rects(&pack, rects.data(), static_cast<int>(rects.size()))) break;
    }
    uvs_.resize(glyphs.size());
    baked_.assign(glyphs.size(), false);
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) continue;  // drawn without a rim
        uvs_[static_cast<size_t>(r.id)] = {
            static_cast<float>(r.x) / kAtlasWidth, static_cast<float>(r.y) / height,
            static_cast<float>(r.w - 1) / kAtlasWidth, static_cast<float>(r.h - 1) / height};
    }
    atlas_ =
        std::make_unique<Texture>(kAtlasWidth, height, TextureFormat::R8,
                                  std::vector<uint8_t>(static_cast<size_t>(kAtlasWidth) * height));
}

void GlyphOutline::Bake(const TextLayout& layout) {
    std::vector<uint8_t>* pixels = nullptr;  // the atlas's, once a glyph is added
    for (const TextLayout::Quad& q : layout.quads()) {
        if (baked_[q.glyph]) continue;
        baked_[q.glyph] = true;
        const Rect& uv = uvs_[q.glyph];
        if (uv.width <= 0) continue;  // not packed
        if (!pixels) pixels = &atlas_->EditPixels();
        BakeRim(GlyphBitmap(font_, font_.glyphs()[q.glyph]), width_, static_cast<int>(margin_),
                *pixels, static_cast<int>(std::lround(uv.x * kAtlasWidth)),
                static_cast<int>(std::lround(uv.y * atlas_->height())));
    }
}

}  // namespace engine
