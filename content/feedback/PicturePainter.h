#pragma once
// Paints small pictures in code, shape by shape, each shape a signed distance (negative
// inside) over a square canvas whose coordinates run -1..1 with y up. Edges are antialiased
// over one pixel, and shapes blend over what is already there, so a picture reads as a stack
// of layers: fill, then outline, then details.
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace content {

class PicturePainter {
  public:
    explicit PicturePainter(int size);

    // Shapes. `outline` > 0 paints a band of that width (canvas units) along the edge instead.
    void Circle(engine::Vector2 centre, float radius, engine::Color color, float outline = 0);
    void Ellipse(engine::Vector2 centre, engine::Vector2 radii, engine::Color color);
    void RoundedBox(engine::Vector2 centre, engine::Vector2 halfSize, float corner,
                    engine::Color color, float outline = 0);
    // A stroke of width `width` from a to b, with round ends.
    void Line(engine::Vector2 a, engine::Vector2 b, float width, engine::Color color);
    // A round-ended stroke along a circle's arc, from `fromDegrees` to `toDegrees`
    // (counter-clockwise from +x).
    void Arc(engine::Vector2 centre, float radius, float fromDegrees, float toDegrees, float width,
             engine::Color color);
    void Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color color);
    // Any shape given as a signed distance.
    template <class Distance>
    void Shape(Distance distance, engine::Color color, float outline = 0) {
        ShapeWithin({-1, -1}, {1, 1}, distance, color, outline);
    }
    // The same for a shape inside the box from `low` to `high` (canvas units) whose distance is
    // exact outside it: only the pixels near the box are visited, all others stay uncovered.
    template <class Distance>
    void ShapeWithin(engine::Vector2 low, engine::Vector2 high, Distance distance,
                     engine::Color color, float outline = 0) {
        const PixelSpan xs = Span(low.x, high.x), ys = Span(low.y, high.y);
        for (int y = ys.first; y < ys.end; ++y)
            for (int x = xs.first; x < xs.end; ++x) {
                const engine::Vector2 p = Point(x, y);
                float d = distance(p);
                if (outline > 0) d = std::abs(d + outline * 0.5f) - outline * 0.5f;
                Blend(x, y, color, Coverage(d));
            }
    }

    // The picture, straight alpha, rows bottom to top as textures keep them.
    engine::TexturePtr ToTexture() const;
    // The same picture with rows top to bottom, as image files and window icons keep them.
    engine::PixelImage ToImage() const;
    int size() const { return size_; }

  private:
    struct PixelSpan {
        int first, end;
    };
    // The pixels of a row or column whose centres lie within a pixel of low..high: beyond half a
    // pixel outside a shape its coverage is none.
    PixelSpan Span(float low, float high) const;
    engine::Vector2 Point(int x, int y) const;
    float Coverage(float distance) const;
    void Blend(int x, int y, engine::Color color, float coverage);
    std::vector<uint8_t> Bytes(bool topRowFirst) const;

    int size_;
    float pixel_;                      // canvas units per pixel
    std::vector<engine::Color> rgba_;  // rows bottom to top
};

}  // namespace content
