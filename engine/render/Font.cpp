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

constexpr int kAtlasSize = 1024;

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Font: cannot open " + path);
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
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

    std::vector<uint8_t> pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
        Log::Error("Font: cannot pack " + path);
        return nullptr;
    }
    for (const Range& range : kRanges) {
        std::vector<stbtt_packedchar> chars(static_cast<size_t>(range.count));
        if (!stbtt_PackFontRange(&pack, data.data(), 0, bakeSize, range.first, range.count,
                                 chars.data())) {
            Log::Warning("Font: " + path + " atlas too small for every glyph");
        }
        for (int i = 0; i < range.count; ++i) {
            const stbtt_packedchar& c = chars[static_cast<size_t>(i)];
            const char32_t codepoint = static_cast<char32_t>(range.first + i);
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) == 0) continue;
            Glyph g;
            g.codepoint = codepoint;
            g.x0 = c.xoff;
            g.x1 = c.xoff2;
            g.y0 = -c.yoff2;
            g.y1 = -c.yoff;
            // The atlas rows are flipped below so that v runs up like the glyph quads.
            g.u0 = static_cast<float>(c.x0) / kAtlasSize;
            g.u1 = static_cast<float>(c.x1) / kAtlasSize;
            g.v0 = 1.0f - static_cast<float>(c.y1) / kAtlasSize;
            g.v1 = 1.0f - static_cast<float>(c.y0) / kAtlasSize;
            g.advance = c.xadvance;
            font->glyphs_.push_back(g);
        }
    }
    stbtt_PackEnd(&pack);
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
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < kAtlasSize; ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * kAtlasSize, kAtlasSize,
                    flipped.begin() + static_cast<ptrdiff_t>(kAtlasSize - 1 - y) * kAtlasSize);
    font->atlas_ =
        std::make_unique<Texture>(kAtlasSize, kAtlasSize, TextureFormat::R8, std::move(flipped));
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
