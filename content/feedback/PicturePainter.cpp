/*
 * Rasterises shapes into a square buffer of straight-alpha colours and exports it as bytes. A
 * shape method supplies a distance function; the header's templates walk the pixels that Span
 * picks, take each one's canvas position from Point, turn its distance into Coverage and Blend the
 * colour into the buffer. Both exports go through Bytes and leave the buffer as it is, so painting
 * can go on after one.
 */
#include "content/feedback/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Math.h"

namespace content {

using engine::Color;
using engine::Vector2;

// The canvas is 2 units wide, so 64 pixels give pixel_ = 0.03125; `size` must be above 0. The
// starting white never tints a shape, as Blend weights it by its alpha of 0.
PicturePainter::PicturePainter(int size)
    : size_(size),
      pixel_(2.0f / static_cast<float>(size)),
      rgba_(static_cast<size_t>(size) * size, Color{1, 1, 1, 0}) {}

// Inverts Point and widens the range by a pixel. With 8 pixels (pixel_ 0.25), -0.25..0.25 gives
// first 1 and end 7. A range wholly off the canvas clamps to an empty span.
PicturePainter::PixelSpan PicturePainter::Span(float low, float high) const {
    // Pixel i's centre is at (i + 0.5) * pixel_ - 1.
    const float first = std::floor((low - pixel_ + 1) / pixel_ - 0.5f);
    const float last = std::ceil((high + pixel_ + 1) / pixel_ - 0.5f);
    const float size = static_cast<float>(size_);
    return {static_cast<int>(std::clamp(first, 0.0f, size)),
            static_cast<int>(std::clamp(last + 1, 0.0f, size))};
}

Vector2 PicturePainter::Point(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) * pixel_ - 1,
            (static_cast<float>(y) + 0.5f) * pixel_ - 1};
}

// A centre right on the edge is half covered; half a pixel further in gives 1, half a pixel
// further out gives 0.
float PicturePainter::Coverage(float distance) const {
    return std::clamp(0.5f - distance / pixel_, 0.0f, 1.0f);
}

void PicturePainter::Blend(int x, int y, Color color, float coverage) {
    const float a = color.a * coverage;
    // Besides saving work, this keeps outA above 0 for the division in mix.
    if (a <= 0) return;
    Color& under = rgba_[static_cast<size_t>(y) * size_ + x];
    const float outA = a + under.a * (1 - a);
    auto mix = [&](float top, float bottom) {
        return (top * a + bottom * under.a * (1 - a)) / outA;
    };
    under = {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA};
}

void PicturePainter::Circle(Vector2 centre, float radius, Color color, float outline) {
    ShapeWithin(
        centre - radius, centre + radius,
        [=](Vector2 p) { return glm::length(p - centre) - radius; }, color, outline);
}

void PicturePainter::Ellipse(Vector2 centre, Vector2 radii, Color color) {
    // Scaled distance: exact enough for the small ellipses of faces.
    const float r = std::min(radii.x, radii.y);
    // Along the longer radius this distance grows too slowly: with radii 0.4 and 0.1 the soft edge
    // reaches 2 pixels out. That is more than ShapeWithin's margin allows for, so the whole canvas
    // is visited. Both radii must be above 0.
    Shape([=](Vector2 p) { return (glm::length((p - centre) / radii) - 1) * r; }, color);
}

void PicturePainter::RoundedBox(Vector2 centre, Vector2 halfSize, float corner, Color color,
                                float outline) {
    ShapeWithin(
        centre - halfSize, centre + halfSize,
        [=](Vector2 p) {
            // Folds the point into one quadrant, measured from the centre of the corner's circle.
            // With half size 0.5 and corner 0.1, the point (0.6, 0) gives q = (0.2, -0.4) and a
            // distance of 0.2 - 0.1 = 0.1.
            const Vector2 q = glm::abs(p - centre) - halfSize + corner;
            return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) -
                   corner;
        },
        color, outline);
}

void PicturePainter::Line(Vector2 a, Vector2 b, float width, Color color) {
    const float half = width * 0.5f;
    ShapeWithin(
        glm::min(a, b) - half, glm::max(a, b) + half,
        [=](Vector2 p) {
            const Vector2 ab = b - a;
            const float squared = glm::dot(ab, ab);  // 0 for a line whose ends meet: a dot
            // Clamping t to the segment is what rounds the ends: past an end, the distance is to
            // the end point.
            const float t =
                squared > 0 ? std::clamp(glm::dot(p - a, ab) / squared, 0.0f, 1.0f) : 0.0f;
            return glm::length(p - a - ab * t) - width * 0.5f;
        },
        color);
}

void PicturePainter::Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees,
                         float width, Color color) {
    const float from = glm::radians(fromDegrees), to = glm::radians(toDegrees);
    const Vector2 start = centre + radius * Vector2(std::cos(from), std::sin(from));
    const Vector2 end = centre + radius * Vector2(std::cos(to), std::sin(to));
    Shape(
        [=](Vector2 p) {
            const Vector2 d = p - centre;
            // atan2 gives -180..180 degrees and the loop only raises it, so `fromDegrees` must be
            // at least -180 and `toDegrees` no less than it. For an arc from 200 to 340, straight
            // down is -90, raised to 270, and lies inside.
            float angle = std::atan2(d.y, d.x);
            while (angle < from) angle += 2 * glm::pi<float>();
            if (angle <= to) return std::abs(glm::length(d) - radius) - width * 0.5f;
            return std::min(glm::length(p - start), glm::length(p - end)) - width * 0.5f;
        },
        color);
}

void PicturePainter::Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    const Vector2 ab = b - a, ac = c - a;
    // Lets the corners come in either order: the sign turns each edge's normal outwards. No two
    // corners may coincide, since an edge of length 0 has no direction to normalise.
    const float orientation = ab.x * ac.y - ab.y * ac.x > 0 ? 1.0f : -1.0f;  // 1: counter-clockwise
    Shape(
        [=](Vector2 p) {
            // Distance to each edge's line, outwards positive; the largest is the triangle's.
            auto side = [&](Vector2 u, Vector2 v) {
                const Vector2 e = v - u;
                return orientation * glm::dot(p - u, glm::normalize(Vector2(e.y, -e.x)));
            };
            return std::max({side(a, b), side(b, c), side(c, a)});
        },
        color);
}

std::vector<uint8_t> PicturePainter::Bytes(bool topRowFirst) const {
    std::vector<uint8_t> pixels(rgba_.size() * 4);
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (size_t i = 0; i < rgba_.size(); ++i) {
        const size_t row = i / size_, column = i % size_;
        // Flipping the rows sends row 0 of a 4-pixel picture, its bottom, to output row 3.
        const size_t out = ((topRowFirst ? size_ - 1 - row : row) * size_ + column) * 4;
        pixels[out + 0] = byte(rgba_[i].r);
        pixels[out + 1] = byte(rgba_[i].g);
        pixels[out + 2] = byte(rgba_[i].b);
        pixels[out + 3] = byte(rgba_[i].a);
    }
    return pixels;
}

engine::TexturePtr PicturePainter::ToTexture() const {
    return std::make_shared<engine::Texture>(size_, size_, engine::TextureFormat::RGBA8,
                                             Bytes(/*topRowFirst=*/false));
}

engine::PixelImage PicturePainter::ToImage() const {
    return {size_, size_, Bytes(/*topRowFirst=*/true)};
}

}  // namespace content
