#pragma once
// Places the glyphs of an interface text whose runs differ in size, colour and weight: the
// canvas renderer's counterpart of TextLayout (engine/render), which lays out one style only.
//
// The same rules as TextLayout otherwise: a size is the line's nominal height in pixels; lines
// break at '\n' and, when wrapping, at the last space that fits the box; each line is aligned
// across the box and the block of lines within it. A line is as tall as its largest run, so a
// line of one size sits exactly where TextLayout puts it. Bold runs use the bold font; without
// one they are drawn twice, a hair apart ("faux bold").
//
// Buffers are kept between calls: laying out the same text each frame allocates nothing once
// they have grown to the text's length.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Font.h"
#include "engine/ui/CanvasDrawItem.h"

namespace engine {

class CanvasTextLayout {
  public:
    struct Style {
        float size = 36;               // pixels, for runs without a size of their own
        float runSizeScale = 1;        // pixels per unit of a run's own size
        Color color = Color::White();  // for runs without a colour of their own
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
    };
    struct Glyph {
        Rect rect;  // screen pixels
        Rect uv;    // in `font`'s atlas
        const Font* font;
        Color color;
    };

    // `bold` may be none. `runs` cover `text` in order (byte ranges); text outside every run
    // takes the style's size and colour. A run's own colour is multiplied by the style's alpha.
    void Layout(const Font& regular, const Font* bold, std::string_view text,
                std::span<const TextRun> runs, const Style& style, Rect box);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Widest line (trailing spaces left out), and the block's height.
    Vector2 size() const { return size_; }

  private:
    struct Char {
        char32_t codepoint;
        const Font* font;
        float scale;  // pixels per font unit
        float advance;
        Color color;
        bool fauxBold;
    };
    struct Line {
        size_t first, end;  // chars_[first, end)
        float width;
        float ascent, descent, gap;  // pixels; descent < 0
    };

    void AddChars(std::string_view bytes, const Font& font, float size, Color color, bool fauxBold);
    void Measure(Line& line, float fallbackSize, const Font& regular) const;
    static float Between(const Line& upper, const Line& lower);

    std::vector<char32_t> decoded_;
    std::vector<Char> chars_;
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    Vector2 size_{0};
};

}  // namespace engine
