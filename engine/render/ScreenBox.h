#pragma once
// Where something lands on the screen: the box, in screen pixels (origin bottom-left), around
// points or a mesh's bounds under a matrix to clip space. The damage tracking boxes each thing
// drawn with it, and a partial frame's pass leaves out what lies outside its area.
#include <array>

#include "engine/math/Types.h"

namespace engine {

// The box of `points` under `clip`, for a screen of `size` pixels. False when a point lies
// behind the eye, where the box is unbounded.
template <class Points>
bool ScreenBox(const Matrix4& clip, const Points& points, Vector2 size, Rect& box) {
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& p : points) {
        const Vector4 c = clip * Vector4(p, 1.0f);
        if (c.w <= 1e-4f) return false;
        const Vector2 screen = (Vector2(c) / c.w * 0.5f + 0.5f) * size;
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

inline std::array<Vector3, 8> Corners(const Bounds& b) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<size_t>(i)] =
            b.center + b.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

// A rectangle's corners in the z = 0 plane (a canvas's units).
inline std::array<Vector3, 4> Corners(const Rect& r) {
    return {Vector3(r.x, r.y, 0), Vector3(r.x + r.width, r.y, 0), Vector3(r.x, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y + r.height, 0)};
}

}  // namespace engine
