#pragma once
// What the renderer draws for one graphic of a canvas: plain data, brought up to date by the canvas
// each time it lays itself out (Canvas::items(), in drawing order). Views and spans point into the
// graphics and stay valid until the next layout or until the graphic changes.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class Graphic;
class SceneObject;

enum class ImageType { Simple, Filled };
// Horizontal fills from the left (origin 0) or right (1); Vertical from the bottom (0) or top
// (1); Radial360 starts at the bottom (0), right (1), top (2) or left (3).
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A stretch of a text's plain characters with one style. Bytes of the plain (tag-free) text.
struct TextRun {
    uint32_t start = 0;
    uint32_t length = 0;
    bool bold = false;
    bool hasColor = false;  // else the element's colour
    Color color;
    float size = 0;  // canvas units; 0: the element's font size
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct CanvasDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    // Where: the element's rectangle in screen pixels (origin bottom-left) as it stands before
    // its rotation, which turns it `rotation` degrees counter-clockwise about `pivot`.
    Rect rect;
    Vector2 pivot{0};
    float rotation = 0;
    float scale = 1;  // screen pixels per canvas unit at this element (canvas and local scales)
    Color color = Color::White();
    bool raycastTarget = true;

    // Images.
    std::string_view sprite;  // empty: a plain (possibly rounded) rectangle
    float cornerRadius = 0;   // screen pixels
    ImageType imageType = ImageType::Simple;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    float fillAmount = 1;  // 0..1, Filled images only
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Texts.
    std::string_view text;          // tags removed
    std::span<const TextRun> runs;  // cover `text` in order; sizes in canvas units (x scale)
    float fontSize = 0;             // screen pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool shrinkToFit = false;  // drawn smaller when the text would not fit `rect`

    // True when `screen` lies on or inside the turned rectangle.
    bool Contains(Vector2 screen) const;
    float cosRotation = 1, sinRotation = 0;
};

}  // namespace engine
