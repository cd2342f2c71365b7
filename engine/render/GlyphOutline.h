#pragma once
// A font's glyphs grown by a rim: the union of each glyph's coverage shifted `width` atlas pixels
// to the eight points of the compass, baked once into an atlas of its own. A text with an outline
// then draws one rim quad per glyph under its fill instead of eight shifted copies of the text,
// which on a software rasteriser cost a blended layer each. The glyphs are packed at once but baked
// when a text first shows them (a few tenths of a millisecond each, where all of them at once
// would stall a frame).
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace engine {

class Font;
class TextLayout;

class GlyphOutline {
  public:
    GlyphOutline(const Font& font, float width);

    float width() const { return width_; }
    // How far, in atlas pixels, each rim quad reaches past its glyph's quad on every side.
    float margin() const { return margin_; }
    const Texture& atlas() const { return *atlas_; }
    // Bakes the rims of the glyphs of `layout` (laid out in this outline's font) not baked yet.
    void Bake(const TextLayout& layout);
    // The rim of the font's glyph number `glyph` (TextLayout::Quad::glyph).
    const Rect& uv(uint32_t glyph) const { return uvs_[glyph]; }

  private:
    const Font& font_;
    float width_, margin_;
    std::vector<Rect> uvs_;
    std::vector<bool> baked_;
    std::unique_ptr<Texture> atlas_;
};

}  // namespace engine
