#pragma once
// A TrueType face baked once, when first loaded, into a glyph atlas (stb_truetype) 1024 pixels
// wide and only as tall as its glyphs need, at `bakeSize()` pixels: printable ASCII and Latin-1
// plus a few signs the interface uses. Text of any size scales these glyphs. Metrics are in
// pixels at the bake size, y up from the baseline.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/GlyphOutline.h"
#include "engine/render/Texture.h"

namespace engine {

class Font {
  public:
    struct Glyph {
        char32_t codepoint = 0;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad relative to the pen, y up
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, v up
        float advance = 0;
    };

    // Nullptr (with a logged message naming the file) when the file is missing or no font. An
    // atlas baked ahead beside the face (engine/render/FontAtlasFile.h) at this size is read
    // instead of baking the face.
    static std::shared_ptr<Font> Load(const std::string& path, float bakeSize = 48.0f);
    // A face from metrics, glyphs (in any order) and an atlas baked elsewhere; nullptr without
    // glyphs.
    static std::shared_ptr<Font> FromAtlas(float bakeSize, float ascent, float descent,
                                           float lineGap, std::vector<Glyph> glyphs,
                                           std::unique_ptr<Texture> atlas);
    // Starts baking the face at `path` on a thread of its own; the next Load of that face at
    // that size takes the result (waiting for it if need be) instead of baking it again. A
    // program calls it before its first frame, whose other work then runs while the atlases
    // bake.
    static void BakeAhead(const std::string& path, float bakeSize = 48.0f);
    // The interface font, loaded once: the path given to SetDefaultPath, else the environment
    // variable GS_FONT, else DejaVu Sans from the system. Nullptr if that fails.
    static std::shared_ptr<Font> Default();
    // The file Default() loads when it has no font yet.
    static std::string DefaultFile();
    // Takes effect at the next Default() that has no font loaded yet, or at once after Reset.
    static void SetDefaultPath(std::string path);
    static void ResetDefault();

    float bakeSize() const { return bakeSize_; }
    float ascent() const { return ascent_; }    // above the baseline, > 0
    float descent() const { return descent_; }  // below the baseline, < 0
    float lineGap() const { return lineGap_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    // The glyph for `codepoint`, or the one for '?' when the atlas lacks it.
    const Glyph& Find(char32_t codepoint) const;
    const Texture& atlas() const { return *atlas_; }
    // Sorted by codepoint; a glyph's place here is its number (TextLayout::Quad::glyph).
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // The glyphs' rims `width` atlas pixels wide, baked at the first call for that width (to a
    // 64th of a pixel) and kept with the font.
    GlyphOutline& Outline(float width) const;

  private:
    Font() = default;
    // Load without the log (it may run on another thread): the reason goes to `error`. Make
    // reads the atlas baked ahead when there is one, and bakes the face only without it.
    static std::shared_ptr<Font> Make(const std::string& path, float bakeSize, std::string& error);
    static std::shared_ptr<Font> Bake(const std::string& path, float bakeSize, std::string& error);

    float bakeSize_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::vector<Glyph> glyphs_;  // sorted by codepoint
    size_t fallback_ = 0;
    std::unique_ptr<Texture> atlas_;
    mutable std::vector<std::unique_ptr<GlyphOutline>> outlines_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
