/*
 * Makes twelve bars once in Awake, then in each LateUpdate shows or hides their common parent and,
 * while shown, lays every bar between two corners of the current box. Bar i always belongs to
 * entry i of the edge table, which is fixed at compile time. Thickness and colour are read in
 * Awake alone, so a later change does not reach the bars.
 */
#include "content/gallery/BoxGizmo.h"

#include "content/gallery/StageProps.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace content::gallery {

namespace {

// Corners by their signs along the box's right, up and forward axes: bit k set is +half on
// axis k. An edge joins two corners that differ in one bit.
struct Edge {
    int from, to;  // corners
};

constexpr std::array<Edge, BoxGizmo::kEdges> EdgesOfTheCube() {
    std::array<Edge, BoxGizmo::kEdges> edges{};
    size_t n = 0;
    // Taking an edge only from its end with bit k clear lists it once: 8 x 3 = 24 pairs of corner
    // and axis, halved to 12. Corner 5 (binary 101) adds just 5 to 7.
    for (int corner = 0; corner < 8; ++corner)
        for (int k = 0; k < 3; ++k)
            if (!((corner >> k) & 1)) edges[n++] = {corner, corner | (1 << k)};
    return edges;
}
constexpr std::array<Edge, BoxGizmo::kEdges> kCubeEdges = EdgesOfTheCube();

// Bits 101 mean +half right, -half up and +half forward.
engine::Vector3 Corner(const kit::OrientedBoundingBox& box, int bits) {
    engine::Vector3 at = box.center;
    for (int k = 0; k < 3; ++k)
        at += box.Axis(k) * (box.size[k] * ((bits >> k) & 1 ? 0.5f : -0.5f));
    return at;
}

}  // namespace

void BoxGizmo::Awake() {
    engine::SceneObject& wire = scene().CreateObject("Wire", &transform());
    wire_ = &wire;
    for (engine::Ref<engine::SceneObject>& edge : edges_)
        edge = &Segment(wire, "Edge", _thickness, _color);
    wire.SetActive(false);
}

bool BoxGizmo::IsDrawn() const {
    const engine::SceneObject* wire = wire_.get();
    return wire && wire->activeSelf();
}

void BoxGizmo::LateUpdate() {
    engine::SceneObject* wire = wire_.get();
    if (!wire) return;
    const kit::OrientedBoundingBoxBehavior* behaviour = _box.get();
    const bool drawn = behaviour && behaviour->_drawGizmos;
    wire->SetActive(drawn);
    // Past this return `behaviour` is known to be set, so GetOBB can be called on it.
    if (!drawn) return;
    const kit::OrientedBoundingBox box = behaviour->GetOBB();
    for (size_t i = 0; i < kCubeEdges.size(); ++i)
        if (engine::SceneObject* bar = edges_[i].get())
            PlaceSegment(*bar, Corner(box, kCubeEdges[i].from), Corner(box, kCubeEdges[i].to));
}

}  // namespace content::gallery
