/*
 * Turns a TrueType file into a glyph table and a one-channel atlas, and keeps the default font of
 * the process. Load claims a matching bake begun by BakeAhead, or else runs Make itself; Make
 * prefers the atlas file beside the face and falls back to Bake. Both ways end in FromAtlas, which
 * puts the glyphs in the order that Find's binary search needs. Reasons for failure travel as
 * strings, so that Make can run on another thread and Load does the logging. A mutex guards the
 * list of pending bakes; the default font and its path have none.
 */
#include "engine/render/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/FontAtlasFile.h"

namespace engine {

namespace {

constexpr int kAtlasWidth = 1024;
// The atlas is as tall as its glyphs need (the interface font at 48 pixels fits in 512 rows), up
// to this: half the memory, on the CPU and in the driver, of a square atlas.
constexpr int kAtlasHeights[] = {256, 512, 1024};

// A run of `count` code points from `first`: {0x2190, 4} covers U+2190 to U+2193.
struct Range {
    int first, count;
};
// Printable ASCII, Latin-1, and the ellipsis / bullet / euro / arrows the interface may show.
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2022, 1},
                             {0x2026, 1}, {0x20AC, 1}, {0x2190, 4}};

std::string& DefaultPath() {
    static std::string path;
    return path;
}
std::shared_ptr<Font>& DefaultFont() {
    static std::shared_ptr<Font> font;
    return font;
}

using Baked = std::pair<std::shared_ptr<Font>, std::string>;  // the font, or why there is none

// Faces baking on threads of their own (BakeAhead), until a Load takes them.
struct Ahead {
    std::string path;
    float bakeSize;
    // A future from std::async waits for its thread when destroyed, so a bake that no Load takes
    // is still waited for at exit.
    std::future<Baked> baked;
};
std::mutex& AheadLock() {
    static std::mutex lock;
    return lock;
}
std::vector<Ahead>& Baking() {
    static std::vector<Ahead> baking;
    return baking;
}
}  // namespace

void Font::BakeAhead(const std::string& path, float bakeSize) {
    // Captured by value: the caller's string may be gone before the thread reads it.
    auto bake = [path, bakeSize] {
        std::string error;
        std::shared_ptr<Font> font = Make(path, bakeSize, error);
        return std::make_pair(std::move(font), std::move(error));
    };
    const std::lock_guard<std::mutex> hold(AheadLock());
    Baking().push_back({path, bakeSize, std::async(std::launch::async, std::move(bake))});
}

std::shared_ptr<Font> Font::Load(const std::string& path, float bakeSize) {
    std::future<Baked> ahead;
    {
        const std::lock_guard<std::mutex> hold(AheadLock());
        std::vector<Ahead>& baking = Baking();
        const auto it = std::find_if(baking.begin(), baking.end(), [&](const Ahead& a) {
            return a.path == path && a.bakeSize == bakeSize;
        });
        if (it != baking.end()) {
            // Moved out and erased under the lock, so two Loads cannot take the same bake. The
            // wait for the result comes after the lock is released and holds up no other caller.
            ahead = std::move(it->baked);
            baking.erase(it);
        }
    }
    Baked result;
    if (ahead.valid())
        result = ahead.get();
    else
        result.first = Make(path, bakeSize, result.second);
    // No font makes the text an error; a font with a text is usable but incomplete, hence a
    // warning.
    if (!result.first)
        Log::Error(result.second);
    else if (!result.second.empty())
        Log::Warning(result.second);
    return result.first;
}

std::shared_ptr<Font> Font::Make(const std::string& path, float bakeSize, std::string& error) {
    // Dropped on purpose: an atlas file that is absent, damaged or of another size just means
    // baking the face here.
    std::string notBaked;
    if (std::shared_ptr<Font> baked = ReadFontAtlas(FontAtlasFile(path), bakeSize, notBaked))
        return baked;
    return Bake(path, bakeSize, error);
}

std::shared_ptr<Font> Font::Bake(const std::string& path, float bakeSize, std::string& error) {
    // Read in one piece: a face is most of a megabyte, and byte by byte that took longer than
    // baking it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file gives its size as the read position; -1 stands for one that did
    // not open.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        error = "Font: cannot open " + path;
        return nullptr;
    }
    std::vector<unsigned char> data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        data.clear();
    // Points into `data` once initialised, so the file's bytes must stay until the last glyph is
    // rendered and looked up.
    stbtt_fontinfo info;
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = "Font: " + path + " is not a TrueType font";
        return nullptr;
    }

    // Font units to pixels, such that ascent minus descent spans the bake size: with 1900 and -500
    // units at 48 pixels the scale is 48 / 2400 = 0.02, giving 38 and -10.
    const float scale = stbtt_ScaleForPixelHeight(&info, bakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);

    std::vector<std::vector<stbtt_packedchar>> chars;
    std::vector<stbtt_pack_range> ranges;
    size_t glyphCount = 0;
    for (const Range& range : kRanges) {
        chars.emplace_back(static_cast<size_t>(range.count));
        stbtt_pack_range r{};
        r.font_size = bakeSize;
        r.first_unicode_codepoint_in_range = range.first;
        r.num_chars = range.count;
        // Stays valid as `chars` grows: the inner vectors are moved, and their buffers keep their
        // place.
        r.chardata_for_range = chars.back().data();
        ranges.push_back(r);
        glyphCount += static_cast<size_t>(range.count);
    }
    // Packed at the least height that takes every glyph; only then rendered.
    std::vector<uint8_t> pixels;
    std::vector<stbrp_rect> rects(glyphCount);
    int height = 0;
    for (const int h : kAtlasHeights) {
        height = h;
        pixels.assign(static_cast<size_t>(kAtlasWidth) * h, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasWidth, h, 0, 1, nullptr)) {
            error = "Font: cannot pack " + path;
            return nullptr;
        }
        const int count = stbtt_PackFontRangesGatherRects(
            &pack, &info, ranges.data(), static_cast<int>(ranges.size()), rects.data());
        stbtt_PackFontRangesPackRects(&pack, rects.data(), count);
        const bool fits = std::all_of(rects.begin(), rects.begin() + count,
                                      [](const stbrp_rect& r) { return r.was_packed != 0; });
        // The last height is rendered even if some glyphs found no room; `error` is then set
        // beside a font that is still returned.
        if (fits || h == kAtlasHeights[std::size(kAtlasHeights) - 1]) {
            if (!fits) error = "Font: " + path + " atlas too small for every glyph";
            stbtt_PackFontRangesRenderIntoRects(&pack, &info, ranges.data(),
                                                static_cast<int>(ranges.size()), rects.data());
            stbtt_PackEnd(&pack);
            break;
        }
        stbtt_PackEnd(&pack);
    }
    std::vector<Glyph> glyphs;
    for (size_t k = 0; k < ranges.size(); ++k) {
        for (int i = 0; i < ranges[k].num_chars; ++i) {
            const stbtt_packedchar& c = chars[k][static_cast<size_t>(i)];
            const char32_t codepoint =
                static_cast<char32_t>(ranges[k].first_unicode_codepoint_in_range + i);
            // Index 0 is the face's missing-glyph box. Leaving such code points out lets Find
            // answer with the fallback instead.
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) == 0) continue;
            Glyph g;
            g.codepoint = codepoint;
            g.x0 = c.xoff;
            g.x1 = c.xoff2;
            // stb_truetype measures y downwards from the baseline, so the signs turn and the two
            // edges trade places: yoff -30 and yoff2 5 become y0 -5 and y1 30.
            g.y0 = -c.yoff2;
            g.y1 = -c.yoff;
            // The atlas rows are flipped below so that v runs up like the glyph quads.
            g.u0 = static_cast<float>(c.x0) / kAtlasWidth;
            g.u1 = static_cast<float>(c.x1) / kAtlasWidth;
            // In an atlas 512 rows high, a box from row 100 to row 130 gets v0 = 1 - 130/512 =
            // 0.746 and v1 = 1 - 100/512 = 0.805.
            g.v0 = 1.0f - static_cast<float>(c.y1) / height;
            g.v1 = 1.0f - static_cast<float>(c.y0) / height;
            g.advance = c.xadvance;
            glyphs.push_back(g);
        }
    }
    // GL wants the bottom row first.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y) * kAtlasWidth,
                         pixels.begin() + static_cast<ptrdiff_t>(y + 1) * kAtlasWidth,
                         pixels.begin() + static_cast<ptrdiff_t>(height - 1 - y) * kAtlasWidth);
    std::shared_ptr<Font> font = FromAtlas(
        bakeSize, ascent * scale, descent * scale, gap * scale, std::move(glyphs),
        std::make_unique<Texture>(kAtlasWidth, height, TextureFormat::R8, std::move(pixels)));
    if (!font) error = "Font: " + path + " has no usable glyphs";
    return font;
}

std::shared_ptr<Font> Font::FromAtlas(float bakeSize, float ascent, float descent, float lineGap,
                                      std::vector<Glyph> glyphs, std::unique_ptr<Texture> atlas) {
    // Find returns a reference into the table whatever it is asked for, so a font must have at
    // least one glyph.
    if (glyphs.empty() || !atlas) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->bakeSize_ = bakeSize;
    font->ascent_ = ascent;
    font->descent_ = descent;
    font->lineGap_ = lineGap;
    font->glyphs_ = std::move(glyphs);
    const auto before = [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; };
    if (!std::is_sorted(font->glyphs_.begin(), font->glyphs_.end(), before))
        std::sort(font->glyphs_.begin(), font->glyphs_.end(), before);
    auto question = std::find_if(font->glyphs_.begin(), font->glyphs_.end(),
                                 [](const Glyph& g) { return g.codepoint == U'?'; });
    // An index into the sorted table, so it is taken after the sort; without a '?' the lowest code
    // point serves.
    font->fallback_ =
        question == font->glyphs_.end() ? 0 : static_cast<size_t>(question - font->glyphs_.begin());
    font->atlas_ = std::move(atlas);
    return font;
}

const Font::Glyph& Font::Find(char32_t codepoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                               [](const Glyph& g, char32_t cp) { return g.codepoint < cp; });
    // The search stops at the first glyph not below the code point, which may be a higher one:
    // U+0080, which is never baked here, can land on U+00A0.
    if (it != glyphs_.end() && it->codepoint == codepoint) return *it;
    return glyphs_[fallback_];
}

GlyphOutline& Font::Outline(float width) const {
    // Sixty-fourths are exact in a float, so the == below is reliable: 1.51 becomes 97/64 =
    // 1.515625.
    width = std::round(width * 64.0f) / 64.0f;
    for (const auto& outline : outlines_)
        if (outline->width() == width) return *outline;
    // Held by pointer, so references handed out earlier survive the vector's growth. The cache
    // changes in a const method without a lock, so calls must not overlap.
    outlines_.push_back(std::make_unique<GlyphOutline>(*this, width));
    return *outlines_.back();
}

std::string Font::DefaultFile() {
    if (!DefaultPath().empty()) return DefaultPath();
    const char* env = std::getenv("GS_FONT");
    // An empty GS_FONT counts as unset.
    return env && *env ? env : GS_DEFAULT_FONT;
}

std::shared_ptr<Font> Font::Default() {
    auto& font = DefaultFont();
    // A failed load leaves this null, so the next call tries again.
    if (!font) font = Load(DefaultFile());
    return font;
}

void Font::SetDefaultPath(std::string path) {
    DefaultPath() = std::move(path);
}

void Font::ResetDefault() {
    // Drops this reference alone; whoever still holds the font keeps it alive.
    DefaultFont().reset();
}

}  // namespace engine
