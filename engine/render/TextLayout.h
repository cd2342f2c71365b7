#pragma once
// Places the glyphs of a text in a box: size in pixels (the line's nominal height, as a text
// element's font size), horizontal alignment per line, vertical alignment of the block, line
// breaks at '\n' and, when wrapping, at spaces before the box's right edge. Coordinates are the
// caller's units with y up (screen pixels for the canvas, local units for world text). The
// buffers are kept between calls: relaying the same text each frame allocates nothing.
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    float size = 32.0f;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = false;         // break long lines at spaces to fit the box width
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

class TextLayout {
  public:
    struct Quad {
        Rect rect;           // where the glyph goes
        Rect uv;             // its atlas rectangle
        uint32_t glyph = 0;  // its number in the font (Font::glyphs)
    };

    void Layout(const Font& font, std::string_view utf8, const TextStyle& style, Rect box);

    const std::vector<Quad>& quads() const { return quads_; }
    int lineCount() const { return lineCount_; }
    // The laid text's extent: widest line, and from the first line's ascent to the last's
    // descent.
    Vector2 size() const { return size_; }
    // Width of one line of `utf8` (no breaks considered) at `size` pixels.
    static float MeasureLine(const Font& font, std::string_view utf8, float size);

  private:
    struct Line {
        size_t firstCodepoint, endCodepoint;
        float width;
    };

    std::vector<char32_t> codepoints_;
    std::vector<Line> lines_;
    std::vector<Quad> quads_;
    int lineCount_ = 0;
    Vector2 size_{0};
};

// Decodes UTF-8 into `out` (cleared first); a malformed byte becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

}  // namespace engine
