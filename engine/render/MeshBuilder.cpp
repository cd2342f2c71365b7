/*
 * Appends primitives to one growing pair of vertex and index arrays, which Build copies into a
 * Mesh. A primitive first calls Place, which works out from its matrix whether triangle order must
 * be swapped. It then adds its vertices through AddVertex and joins them through AddTriangle,
 * using indices counted from the vertex total at its start. The swap flag stays set until the next
 * Place, so a new primitive must call Place before its first triangle.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {

namespace {
constexpr float kTau = math::kPi * 2.0f;
}

uint32_t MeshBuilder::AddVertex(const Matrix4& at, Vector3 position, Vector3 normal, Vector2 uv) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. With
    // scale (2, 1, 1), a slope along (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0)
    // becomes (0.5, 1, 0), still at a right angle. The matrix needs a non-zero scale on every
    // axis, as otherwise it has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at)));
    MeshVertex v;
    v.position = Vector3(at * Vector4(position, 1.0f));
    v.normal = math::Normalized(normalMatrix * normal);
    v.uv = uv;
    vertices_.push_back(v);
    return static_cast<uint32_t>(vertices_.size() - 1);
}

// Swapping the last two corners reverses the winding and leaves the first corner in place.
void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(flip_ ? c : b);
    indices_.push_back(flip_ ? b : c);
}

void MeshBuilder::Place(const Matrix4& at) {
    // A negative determinant means an odd number of mirrored axes. Scale (-1, 1, 1) gives -1 and
    // flips, while (-1, -1, 1) gives +1, a plain half turn, and does not. The translation plays no
    // part.
    flip_ = glm::determinant(glm::mat3(at)) < 0.0f;
}

// Builds the corner on a cube from -1 to 1 and then scales it by `half`. For half (1, 2, 3),
// normal (1, 0, 0), u (0, 0, 1) and v (0, 1, 0), the corner (-1, -1) is (1, -1, -1), placed at (1,
// -2, -3) with uv (0, 0). Each face adds four vertices of its own, so neighbouring faces keep flat
// normals along their shared edge.
void MeshBuilder::BoxFace(Vector3 half, Vector3 normal, Vector3 u, Vector3 v, const Matrix4& at) {
    uint32_t first = 0;
    const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = normal + u * corners[i].x + v * corners[i].y;
        uint32_t index = AddVertex(at, p * half, normal, (corners[i] + 1.0f) * 0.5f);
        if (i == 0) first = index;
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

namespace {
// A Box's faces: normal, then two in-plane axes whose cross product is the normal.
struct BoxFaceAxes {
    Vector3 n, u, v;
};
// The order of the axes matters: v cross u gives n in each row, as (0, 1, 0) x (0, 0, 1) = (1, 0,
// 0) in the first. Exchanging u and v in a row would turn that face inside out.
constexpr BoxFaceAxes kBoxFaces[] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};
}  // namespace

MeshBuilder& MeshBuilder::Box(Vector3 size, const Matrix4& at) {
    Place(at);
    for (const BoxFaceAxes& f : kBoxFaces) BoxFace(size * 0.5f, f.n, f.u, f.v, at);
    return *this;
}

MeshBuilder& MeshBuilder::Rim(Vector3 size, Vector2 opening, const Matrix4& at) {
    Place(at);
    const Vector3 h = size * 0.5f;
    for (const BoxFaceAxes& f : kBoxFaces)
        if (f.n.y == 0) BoxFace(h, f.n, f.u, f.v, at);
    // An opening wider than the box is cut down to its size, which keeps the grid lines ascending.
    // For size.x 4 and opening.x 2 the lines are -2, -1, 1, 2, so the top has three by three cells
    // and loses the middle one.
    const float ox = std::min(opening.x, size.x) * 0.5f, oz = std::min(opening.y, size.z) * 0.5f;
    Grid({-h.x, -ox, ox, h.x}, {-h.z, -oz, oz, h.z}, h.y, {{-ox, -oz, 2 * ox, 2 * oz}}, at);
    return *this;
}

// Rows run from the top pole down, and each row repeats its first point at the end so that u can
// reach 1 at the seam instead of jumping back to 0. The defaults of 16 segments and 10 rings give
// 17 * 11 = 187 vertices.
MeshBuilder& MeshBuilder::Sphere(float radius, int segments, int rings, const Matrix4& at) {
    Place(at);
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (int r = 0; r <= rings; ++r) {
        const float polar = math::kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = kTau * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                      std::sin(polar) * std::sin(azimuth)};
            AddVertex(at, n * radius, n,
                      {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // `a` and `b` are the same column on two neighbouring rows. With 16 segments a row
            // holds 17 vertices, so r = 1, s = 2 gives first + 19 and first + 36. At each pole one
            // triangle of the pair collapses to practically no area.
            uint32_t a = first + r * row + s, b = a + row;
            AddTriangle(a, b, a + 1);
            AddTriangle(a + 1, b, b + 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int segments, const Matrix4& at) {
    Place(at);
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Side: its own ring of vertices so the caps keep flat normals.
    const uint32_t side = static_cast<uint32_t>(vertices_.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        Vector3 n{std::cos(a), 0, std::sin(a)};
        const float u = static_cast<float>(s) / segments;
        // Vertices go in bottom and top pairs, so even offsets from `side` are the bottom edge and
        // odd ones the top. The index step of 2 in the loop below relies on this order.
        AddVertex(at, n * radius + Vector3(0, -h, 0), n, {u, 0});
        AddVertex(at, n * radius + Vector3(0, h, 0), n, {u, 1});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        uint32_t a = side + s * 2;
        AddTriangle(a, a + 2, a + 1);
        AddTriangle(a + 2, a + 3, a + 1);
    }
    for (float y : {-h, h}) {
        const Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        // A cap is its centre followed by segments + 1 rim points, so rim point s has index centre
        // + 1 + s.
        const uint32_t centre = AddVertex(at, {0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            AddVertex(at, {std::cos(a) * radius, y, std::sin(a) * radius}, n,
                      {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // Both rims run the same way round, which looks opposite from below, so the bottom cap
            // takes its rim points in reverse to face down.
            if (y < 0) {
                AddTriangle(centre, centre + 2 + s, centre + 1 + s);
            } else {
                AddTriangle(centre, centre + 1 + s, centre + 2 + s);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int segments, const Matrix4& at) {
    Place(at);
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Slant normal: perpendicular to the side line, tilted up by atan(radius / height).
    const float slant = std::sqrt(radius * radius + height * height);
    // For radius 3 and height 4 the slant is 5, so the normal has 0.8 outwards and 0.6 up. Its dot
    // product with the side line (-3, 4) is -2.4 + 2.4 = 0. A cone of no size falls back to a
    // horizontal normal instead of dividing by zero.
    const float ny = slant > 0 ? radius / slant : 0.0f, nr = slant > 0 ? height / slant : 1.0f;
    for (int s = 0; s < segments; ++s) {
        const float a0 = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(s + 1) / static_cast<float>(segments);
        // The tip has no single normal, so each segment adds an apex of its own whose normal
        // points along the middle angle of that segment.
        const float am = (a0 + a1) * 0.5f;
        uint32_t b0 = AddVertex(at, {std::cos(a0) * radius, -h, std::sin(a0) * radius},
                                {std::cos(a0) * nr, ny, std::sin(a0) * nr}, {0, 0});
        uint32_t apex =
            AddVertex(at, {0, h, 0}, {std::cos(am) * nr, ny, std::sin(am) * nr}, {0.5f, 1});
        uint32_t b1 = AddVertex(at, {std::cos(a1) * radius, -h, std::sin(a1) * radius},
                                {std::cos(a1) * nr, ny, std::sin(a1) * nr}, {1, 0});
        AddTriangle(b0, b1, apex);
    }
    const Vector3 down{0, -1, 0};
    const uint32_t centre = AddVertex(at, {0, -h, 0}, down, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(at, {std::cos(a) * radius, -h, std::sin(a) * radius}, down,
                  {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        AddTriangle(centre, centre + 2 + s, centre + 1 + s);
    return *this;
}

// Sweeps a circle of `sides` points around Y. With radii 2 and 0.5, the first ring has its
// outermost point at x = 2.5 with normal (1, 0, 0), and half a turn of `b` later its innermost at
// x = 1.5 with normal (-1, 0, 0). Both directions repeat their first point at the end for the uv
// seam.
MeshBuilder& MeshBuilder::Torus(float majorRadius, float minorRadius, int segments, int sides,
                                const Matrix4& at) {
    Place(at);
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const Vector3 radial{std::cos(a), 0, std::sin(a)};
        for (int t = 0; t <= sides; ++t) {
            const float b = kTau * static_cast<float>(t) / static_cast<float>(sides);
            const Vector3 n = radial * std::cos(b) + Vector3(0, std::sin(b), 0);
            AddVertex(at, radial * majorRadius + n * minorRadius, n,
                      {static_cast<float>(s) / segments, static_cast<float>(t) / sides});
        }
    }
    const uint32_t row = static_cast<uint32_t>(sides + 1);
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        for (uint32_t t = 0; t < static_cast<uint32_t>(sides); ++t) {
            uint32_t a = first + s * row + t, b = a + row;
            AddTriangle(a, b, a + 1);
            AddTriangle(b, b + 1, a + 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(float width, float depth, const Matrix4& at) {
    Place(at);
    const float w = width * 0.5f, d = depth * 0.5f;
    Grid({-w, w}, {-d, d}, 0, {}, at);
    return *this;
}

MeshBuilder& MeshBuilder::PlaneWithHoles(float width, float depth, const std::vector<Rect>& holes,
                                         const Matrix4& at) {
    Place(at);
    const float w = width * 0.5f, d = depth * 0.5f;
    // Each hole side strictly inside the plane becomes a grid line. A plane 10 wide with a hole
    // from x = -1 to 2 is cut at -5, -1, 2 and 5. Sides beyond the border add no line, which clips
    // the hole to the plane.
    std::vector<float> xs{-w, w}, zs{-d, d};
    for (const Rect& hole : holes) {
        for (float x : {hole.x, hole.x + hole.width})
            if (x > -w && x < w) xs.push_back(x);
        for (float z : {hole.y, hole.y + hole.height})
            if (z > -d && z < d) zs.push_back(z);
    }
    for (std::vector<float>* axis : {&xs, &zs}) {
        std::sort(axis->begin(), axis->end());
        // Holes that share a side give the same line twice, which would make cells of zero width.
        // Removing repeats needs the sorted order.
        axis->erase(std::unique(axis->begin(), axis->end()), axis->end());
    }
    Grid(xs, zs, 0, holes, at);
    return *this;
}

// Both line lists need at least two values, with the last above the first, since the uv divides by
// the span. The uv covers the whole rectangle, so a hole does not shift the texture around it.
void MeshBuilder::Grid(const std::vector<float>& xs, const std::vector<float>& zs, float y,
                       const std::vector<Rect>& holes, const Matrix4& at) {
    const Vector3 up{0, 1, 0};
    const float x0 = xs.front(), z0 = zs.front();
    const float width = xs.back() - x0, depth = zs.back() - z0;
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (float z : zs)
        for (float x : xs) AddVertex(at, {x, y, z}, up, {(x - x0) / width, (z - z0) / depth});
    const auto row = static_cast<uint32_t>(xs.size());
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // A cell lies wholly inside a hole or wholly outside it: its sides are on the grid.
            const Vector2 centre{(xs[i] + xs[i + 1]) * 0.5f, (zs[j] + zs[j + 1]) * 0.5f};
            if (std::any_of(holes.begin(), holes.end(),
                            [&](const Rect& hole) { return hole.Contains(centre); }))
                continue;
            // A vertex exists for every grid point, even one inside a hole that no triangle uses,
            // so the index is plain arithmetic: with 4 lines in xs, j = 1 and i = 2 give first +
            // 6.
            const uint32_t a = first + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            // Wound to face up: (x0, z0), (x1, z1), (x0, z1), then (x0, z0), (x1, z0), (x1, z1).
            AddTriangle(a, a + row + 1, a + row);
            AddTriangle(a, a + 1, a + row + 1);
        }
}

MeshBuilder& MeshBuilder::Quad(float width, float height, const Matrix4& at) {
    Place(at);
    const float w = width * 0.5f, h = height * 0.5f;
    const Vector3 back{0, 0, -1};
    uint32_t a = AddVertex(at, {-w, -h, 0}, back, {0, 0});
    AddVertex(at, {-w, h, 0}, back, {0, 1});
    AddVertex(at, {w, h, 0}, back, {1, 1});
    AddVertex(at, {w, -h, 0}, back, {1, 0});
    AddTriangle(a, a + 2, a + 1);
    AddTriangle(a, a + 3, a + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Matrix4& at) {
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (const auto& v : mesh.vertices()) AddVertex(at, v.position, v.normal, v.uv);
    // Place may follow the vertices here because only AddTriangle reads the flag. The appended
    // indices are moved up by `first`: index 2 of a mesh added after 24 vertices becomes 26. One
    // or two leftover indices at the end are ignored.
    Place(at);
    const auto& ids = mesh.indices();
    for (size_t t = 0; t + 2 < ids.size(); t += 3)
        AddTriangle(first + ids[t], first + ids[t + 1], first + ids[t + 2]);
    return *this;
}

// Both arrays are copied, so the builder keeps its contents, and a later Build returns a separate
// mesh that includes the earlier primitives too.
MeshPtr MeshBuilder::Build() const {
    return std::make_shared<Mesh>(vertices_, indices_);
}

}  // namespace engine
