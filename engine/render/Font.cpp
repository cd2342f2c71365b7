#include "engine/render/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kAtlasWidth = 1024;
// The atlas is as tall as its glyphs need (the interface font at 48 pixels fits in 512 rows), up
// to this: half the memory, on the CPU and in the driver, of a square atlas.
constexpr int kAtlasHeights[] = {256, 512, 1024};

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

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, float bakeSize) {
    // Read in one piece: a face is most of a megabyte, and byte by byte that took longer than
    // baking it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        Log::Error("Font: cannot open " + path);
        return nullptr;
    }
    std::vector<unsigned char> data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        data.clear();
    stbtt_fontinfo info;
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Log::Error("Font: " + path + " is not a TrueType font");
        return nullptr;
    }

    std::shared_ptr<Font> font(new Font());
    font->bakeSize_ = bakeSize;
    const float scale = stbtt_ScaleForPixelHeight(&info, bakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = ascent * scale;
    font->descent_ = descent * scale;
    font->lineGap_ = gap * scale;

    std::vector<std::vector<stbtt_packedchar>> chars;
    std::vector<stbtt_pack_range> ranges;
    size_t glyphCount = 0;
    for (const Range& range : kRanges) {
        chars.emplace_back(static_cast<size_t>(range.count));
        stbtt_pack_range r{};
        r.font_size = bakeSize;
        r.first_unicode_codepoint_in_range = range.first;
        r.num_chars = range.count;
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
            Log::Error("Font: cannot pack " + path);
            return nullptr;
        }
        const int count = stbtt_PackFontRangesGatherRects(
            &pack, &info, ranges.data(), static_cast<int>(ranges.size()), rects.data());
        stbtt_PackFontRangesPackRects(&pack, rects.data(), count);
        const bool fits = std::all_of(rects.begin(), rects.begin() + count,
                                      [](const stbrp_rect& r) { return r.was_packed != 0; });
        if (fits || h == kAtlasHeights[std::size(kAtlasHeights) - 1]) {
            if (!fits) Log::Warning("Font: " + path + " atlas too small for every glyph");
            stbtt_PackFontRangesRenderIntoRects(&pack, &info, ranges.data(),
                                                static_cast<int>(ranges.size()), rects.data());
            stbtt_PackEnd(&pack);
            break;
        }
        stbtt_PackEnd(&pack);
    }
    for (size_t k = 0; k < ranges.size(); ++k) {
        for (int i = 0; i < ranges[k].num_chars; ++i) {
            const stbtt_packedchar& c = chars[k][static_cast<size_t>(i)];
            const char32_t codepoint =
                static_cast<char32_t>(ranges[k].first_unicode_codepoint_in_range + i);
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) == 0) continue;
            Glyph g;
            g.codepoint = codepoint;
            g.x0 = c.xoff;
            g.x1 = c.xoff2;
            g.y0 = -c.yoff2;
            g.y1 = -c.yoff;
            // The atlas rows are flipped below so that v runs up like the glyph quads.
            g.u0 = static_cast<float>(c.x0) / kAtlasWidth;
            g.u1 = static_cast<float>(c.x1) / kAtlasWidth;
            g.v0 = 1.0f - static_cast<float>(c.y1) / height;
            g.v1 = 1.0f - static_cast<float>(c.y0) / height;
            g.advance = c.xadvance;
            font->glyphs_.push_back(g);
        }
    }
    std::sort(font->glyphs_.begin(), font->glyphs_.end(),
              [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    if (font->glyphs_.empty()) {
        Log::Error("Font: " + path + " has no usable glyphs");
        return nullptr;
    }
    auto question = std::find_if(font->glyphs_.begin(), font->glyphs_.end(),
                                 [](const Glyph& g) { return g.codepoint == U'?'; });
    font->fallback_ =
        question == font->glyphs_.end() ? 0 : static_cast<size_t>(question - font->glyphs_.begin());

    // GL wants the bottom row first.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y) * kAtlasWidth,
                         pixels.begin() + static_cast<ptrdiff_t>(y + 1) * kAtlasWidth,
                         pixels.begin() + static_cast<ptrdiff_t>(height - 1 - y) * kAtlasWidth);
    font->atlas_ =
        std::make_unique<Texture>(kAtlasWidth, height, TextureFormat::R8, std::move(pixels));
    return font;
}

const Font::Glyph& Font::Find(char32_t codepoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                               [](const Glyph& g, char32_t cp) { return g.codepoint < cp; });
    if (it != glyphs_.end() && it->codepoint == codepoint) return *it;
    return glyphs_[fallback_];
}

std::shared_ptr<Font> Font::Default() {
    auto& font = DefaultFont();
    if (!font) {
        std::string path = DefaultPath();
        if (path.empty()) {
            const char* env = std::getenv("GS_FONT");
            path = env && *env ? env : GS_DEFAULT_FONT;
        }
        font = Load(path);
    }
    return font;
}

void Font::SetDefaultPath(std::string path) {
    DefaultPath() = std::move(path);
}

void Font::ResetDefault() {
    DefaultFont().reset();
}

}  // namespace engine
