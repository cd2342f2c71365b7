#include "engine/ui/CanvasTextLayout.h"

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {

namespace {
// How far a faux-bold glyph's second copy sits to the right, as a fraction of its size.
constexpr float kFauxBoldShift = 0.035f;
}  // namespace

// The space between one line's descent and the next one's ascent.
float CanvasTextLayout::Between(const Line& upper, const Line& lower) {
    return (upper.gap + lower.gap) * 0.5f;
}

void CanvasTextLayout::AddChars(std::string_view bytes, const Font& font, float size, Color color,
                                bool fauxBold) {
    DecodeUtf8(bytes, decoded_);
    // `size` is the nominal line height, so the font's own line height maps onto it.
    const float scale = font.lineHeight() > 0 ? size / font.lineHeight() : 0;
    for (char32_t cp : decoded_)
        chars_.push_back({cp, &font, scale, font.Find(cp).advance * scale, color, fauxBold});
}

void CanvasTextLayout::Measure(Line& line, float fallbackSize, const Font& regular) const {
    line.ascent = line.descent = line.gap = 0;
    if (line.first == line.end) {
        // An empty line is as tall as the element's own size.
        const float scale = regular.lineHeight() > 0 ? fallbackSize / regular.lineHeight() : 0;
        line.ascent = regular.ascent() * scale;
        line.descent = regular.descent() * scale;
        line.gap = regular.lineGap() * scale;
        return;
    }
    for (size_t i = line.first; i < line.end; ++i) {
        const Char& c = chars_[i];
        line.ascent = std::max(line.ascent, c.font->ascent() * c.scale);
        line.descent = std::min(line.descent, c.font->descent() * c.scale);
        line.gap = std::max(line.gap, c.font->lineGap() * c.scale);
    }
}

void CanvasTextLayout::Layout(const Font& regular, const Font* bold, std::string_view text,
                              std::span<const TextRun> runs, const Style& style, Rect box) {
    chars_.clear();
    lines_.clear();
    glyphs_.clear();

    // Characters with their style, run by run; bytes no run covers take the element's style.
    size_t at = 0;
    const auto plain = [&](size_t end) {
        if (end > at) AddChars(text.substr(at, end - at), regular, style.size, style.color, false);
    };
    for (const TextRun& run : runs) {
        const size_t start = std::min<size_t>(run.start, text.size());
        const size_t end = std::min<size_t>(start + run.length, text.size());
        if (start < at) continue;  // overlapping runs: the first one wins
        plain(start);
        const float size = run.size > 0 ? run.size * style.runSizeScale : style.size;
        const Font& font = run.bold && bold ? *bold : regular;
        // A run's own colour keeps the element's alpha, so that fading a text fades every run.
        const Color color =
            run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * style.color.a}
                         : style.color;
        AddChars(text.substr(start, end - start), font, size, color, run.bold && !bold);
        at = end;
    }
    plain(text.size());

    // Lines: hard breaks always, soft breaks at the last space that fits.
    const bool wrap = style.wrap && box.width > 0;
    size_t start = 0, lastSpace = SIZE_MAX;
    float width = 0, widthAtSpace = 0;
    for (size_t i = 0; i <= chars_.size(); ++i) {
        if (i == chars_.size() || chars_[i].codepoint == U'\n') {
            lines_.push_back({start, i, width, 0, 0, 0});
            start = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        const Char& c = chars_[i];
        if (wrap && c.codepoint != U' ' && width + c.advance > box.width && lastSpace != SIZE_MAX) {
            lines_.push_back({start, lastSpace, widthAtSpace, 0, 0, 0});
            start = lastSpace + 1;
            width = 0;
            for (size_t k = start; k < i; ++k) width += chars_[k].advance;
            lastSpace = SIZE_MAX;
        }
        if (c.codepoint == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += c.advance;
    }

    // Heights: from a baseline down past the line's descent, the gap between the lines and the
    // next line's ascent; for a single size that is the size, as TextLayout steps.
    float blockHeight = 0;
    for (size_t l = 0; l < lines_.size(); ++l) {
        Line& line = lines_[l];
        Measure(line, style.size, regular);
        // Trailing spaces do not count for alignment.
        for (size_t k = line.end; k > line.first && chars_[k - 1].codepoint == U' '; --k)
            line.width -= chars_[k - 1].advance;
        blockHeight += line.ascent - line.descent + (l > 0 ? Between(lines_[l - 1], line) : 0);
    }

    const int anchor = static_cast<int>(style.alignment);
    const int across = anchor % 3, down = anchor / 3;  // 0 left/top, 1 centre, 2 right/bottom
    float top = box.y + box.height;
    if (down == 1) top = box.y + (box.height + blockHeight) * 0.5f;
    if (down == 2) top = box.y + blockHeight;

    float widest = 0, baseline = top;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        if (l > 0) baseline += lines_[l - 1].descent - Between(lines_[l - 1], line);
        baseline -= line.ascent;
        widest = std::max(widest, line.width);
        float x = box.x;
        if (across == 1) x = box.x + (box.width - line.width) * 0.5f;
        if (across == 2) x = box.x + box.width - line.width;
        for (size_t k = line.first; k < line.end; ++k) {
            const Char& c = chars_[k];
            const Font::Glyph& g = c.font->Find(c.codepoint);
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                const Rect rect{x + g.x0 * c.scale, baseline + g.y0 * c.scale,
                                (g.x1 - g.x0) * c.scale, (g.y1 - g.y0) * c.scale};
                const Rect uv{g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0};
                glyphs_.push_back({rect, uv, c.font, c.color});
                if (c.fauxBold) {
                    const float shift = kFauxBoldShift * c.scale * c.font->lineHeight();
                    glyphs_.push_back(
                        {{rect.x + shift, rect.y, rect.width, rect.height}, uv, c.font, c.color});
                }
            }
            x += c.advance;
        }
    }
    size_ = {widest, lines_.empty() ? 0.0f : blockHeight};
}

}  // namespace engine
