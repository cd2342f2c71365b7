/*
 * Decodes UTF-8 text to codepoints, splits them into lines, then places one quad per visible
 * glyph. Layout runs in two passes over shared buffers: the first records each line as a codepoint
 * range with its width, and the second needs the final line count to place the block vertically
 * before it can set any baseline. Glyph metrics are in font units and are scaled by the style's
 * size over the font's line height.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow; 0 marks a byte that cannot start
        // a sequence.
        const size_t extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
        bool ok = extra > 0 && i + extra < n;
        // Keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1F, leaving 3;
        // the loop then makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = c & (0x3Fu >> extra);
        for (size_t k = 1; ok && k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only one byte is skipped, so a valid character starting right
        // behind it is still decoded.
        i += ok ? extra + 1 : 1;
    }
}

float TextLayout::MeasureLine(const Font& font, std::string_view utf8, float size) {
    thread_local std::vector<char32_t> codepoints;
    DecodeUtf8(utf8, codepoints);
    float width = 0;
    for (char32_t cp : codepoints) width += font.Find(cp).advance;
    return width * size / font.lineHeight();
}

void TextLayout::Layout(const Font& font, std::string_view utf8, const TextStyle& style, Rect box) {
    DecodeUtf8(utf8, codepoints_);
    lines_.clear();
    quads_.clear();
    // `size` is the nominal line height, so the font's own line height maps onto it.
    const float scale = style.size / font.lineHeight();
    const auto advance = [&](char32_t cp) { return font.Find(cp).advance * scale; };

    // Break into lines: hard breaks always, soft breaks at the last space that fits.
    size_t start = 0, lastSpace = SIZE_MAX;
    float width = 0, widthAtSpace = 0;
    // Runs one step past the end so that the last line is closed as a newline would close it;
    // empty text thus yields one empty line.
    for (size_t i = 0; i <= codepoints_.size(); ++i) {
        if (i == codepoints_.size() || codepoints_[i] == U'\n') {
            lines_.push_back({start, i, width});
            start = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        const char32_t cp = codepoints_[i];
        const float a = advance(cp);
        // A word with no space before it on its line is not broken and runs past the box.
        if (style.wrap && box.width > 0 && cp != U' ' && width + a > box.width &&
            lastSpace != SIZE_MAX) {
            lines_.push_back({start, lastSpace, widthAtSpace});
            // The space at the break belongs to neither line. With advances of 1 and a box 6 wide,
            // "aaa bbbb" breaks at the third b: the first line gets width 3, and the new one
            // restarts at 2 for the two b's already passed.
            start = lastSpace + 1;
            width = 0;
            for (size_t k = start; k < i; ++k) width += advance(codepoints_[k]);
            lastSpace = SIZE_MAX;
        }
        if (cp == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += a;
    }

    const float lineStep = style.size * style.lineSpacing;
    const float ascent = font.ascent() * scale, descent = font.descent() * scale;
    lineCount_ = static_cast<int>(lines_.size());
    // Descent is negative below the baseline, so subtracting it adds height. Line spacing counts
    // only between lines: three lines add two steps.
    const float blockHeight = ascent - descent + lineStep * static_cast<float>(lineCount_ - 1);
    float top = box.y + box.height;
    if (style.vertical == VerticalAlignment::Middle)
        top = box.y + (box.height + blockHeight) * 0.5f;
    else if (style.vertical == VerticalAlignment::Bottom)
        top = box.y + blockHeight;

    float widest = 0;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        // Trailing spaces do not count for alignment.
        float w = line.width;
        for (size_t k = line.endCodepoint; k > line.firstCodepoint && codepoints_[k - 1] == U' ';
             --k)
            w -= advance(U' ');
        widest = std::max(widest, w);
        float x = box.x;
        if (style.alignment == TextAlignment::Center) x = box.x + (box.width - w) * 0.5f;
        if (style.alignment == TextAlignment::Right) x = box.x + box.width - w;
        const float baseline = top - ascent - lineStep * static_cast<float>(l);
        for (size_t k = line.firstCodepoint; k < line.endCodepoint; ++k) {
            const Font::Glyph& g = font.Find(codepoints_[k]);
            // Glyphs without an area, such as a space, get no quad but still move the pen.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                Quad q;
                q.rect = {x + g.x0 * scale, baseline + g.y0 * scale, (g.x1 - g.x0) * scale,
                          (g.y1 - g.y0) * scale};
                q.uv = {g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0};
                // The index comes from the glyph's address within the font's array, so `g` must
                // stay a reference; a copy would give a meaningless number.
                q.glyph = static_cast<uint32_t>(&g - font.glyphs().data());
                quads_.push_back(q);
            }
            x += g.advance * scale;
        }
    }
    size_ = {widest, lineCount_ > 0 ? blockHeight : 0.0f};
}

}  // namespace engine
