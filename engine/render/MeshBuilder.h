#pragma once
// Procedural meshes: each call appends one primitive, placed by an optional local matrix, so a
// composite model (a house = box + cone roof) is a chain of calls and one Build(). Every
// primitive is centred on its local origin, has outward unit normals, and sits in a unit-ish
// size given by its arguments (world units). Triangles wind counter-clockwise seen from
// outside (GL's front face), so closed meshes are drawn with back faces culled. The default
// tessellation is modest on purpose: on a software rasteriser every triangle costs main-thread
// time, and the items are small on a phone-sized screen.
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
  public:
    // Axis-aligned box of the given full size.
    MeshBuilder& Box(Vector3 size, const Matrix4& at = Matrix4(1.0f));
    // UV sphere; `segments` around Y (>= 3), `rings` from pole to pole (>= 2).
    MeshBuilder& Sphere(float radius, int segments = 16, int rings = 10,
                        const Matrix4& at = Matrix4(1.0f));
    // Upright along Y, from -height/2 to +height/2, with both caps.
    MeshBuilder& Cylinder(float radius, float height, int segments = 16,
                          const Matrix4& at = Matrix4(1.0f));
    // Upright along Y, base at -height/2, apex at +height/2, with the base cap.
    MeshBuilder& Cone(float radius, float height, int segments = 16,
                      const Matrix4& at = Matrix4(1.0f));
    // Ring in the XZ plane: `majorRadius` to the tube centre, `minorRadius` of the tube.
    MeshBuilder& Torus(float majorRadius, float minorRadius, int segments = 20, int sides = 8,
                       const Matrix4& at = Matrix4(1.0f));
    // Flat quad in the XZ plane facing +Y.
    MeshBuilder& Plane(float width, float depth, const Matrix4& at = Matrix4(1.0f));
    // The same plane without the rectangles `holes` (Rect x along X, y along Z, in the plane's
    // own units; clipped to it, overlaps allowed): a ground with what always covers it left
    // out, so that a software rasteriser does not test those parts against the depth buffer
    // for nothing. Built as one grid through every hole's sides, each vertex shared by the
    // cells that meet there, so that no crack opens along a seam.
    MeshBuilder& PlaneWithHoles(float width, float depth, const std::vector<Rect>& holes,
                                const Matrix4& at = Matrix4(1.0f));
    // A Box with no bottom and a centred opening of `opening` (x, z) in its top: the raised
    // border under something that fills the opening (and stands in it), whose inside no one
    // sees. Its sides and its outer corners are the Box's.
    MeshBuilder& Rim(Vector3 size, Vector2 opening, const Matrix4& at = Matrix4(1.0f));
    // Flat quad in the XY plane facing -Z (towards the default camera), uv 0..1: sprites, text.
    MeshBuilder& Quad(float width, float height, const Matrix4& at = Matrix4(1.0f));
    // Another mesh's triangles.
    MeshBuilder& Append(const Mesh& mesh, const Matrix4& at = Matrix4(1.0f));

    size_t vertexCount() const { return vertices_.size(); }
    MeshPtr Build() const;

  private:
    // Adds vertices transformed by `at`; returns the index of the first one.
    uint32_t AddVertex(const Matrix4& at, Vector3 position, Vector3 normal, Vector2 uv);
    // Triangles wind counter-clockwise seen from outside; a mirroring matrix would turn them
    // inside out, so AddTriangle swaps their order while one places the primitive.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void Place(const Matrix4& at);
    // One face of a Box of half size `half`: its normal and two in-plane axes whose cross
    // product is the normal.
    void BoxFace(Vector3 half, Vector3 normal, Vector3 u, Vector3 v, const Matrix4& at);
    // The cells of the grid through `xs` by `zs` (ascending) at height `y` facing +Y, all but
    // those inside a hole.
    void Grid(const std::vector<float>& xs, const std::vector<float>& zs, float y,
              const std::vector<Rect>& holes, const Matrix4& at);

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    bool flip_ = false;
};

}  // namespace engine
