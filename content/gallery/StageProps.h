#pragma once
// Props the stages place: lit solids, blocks with colliders, and the figure the character
// stages drive. World units are metres; the figure stands about 1.8 m tall.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content::gallery {

engine::MaterialPtr Lit(const std::string& name, engine::Color color);

// A mesh under `parent` at a local pose; no collider.
engine::SceneObject& Solid(engine::SceneObject& parent, const std::string& name,
                           engine::MeshPtr mesh, engine::MaterialPtr material,
                           engine::Vector3 position, engine::Vector3 euler = {0, 0, 0},
                           engine::Vector3 scale = {1, 1, 1});

// A box of `size` (full edge lengths) with a matching box collider; static unless given a body.
engine::SceneObject& Block(engine::SceneObject& parent, const std::string& name,
                           engine::Vector3 size, engine::Color color, engine::Vector3 position,
                           engine::Vector3 euler = {0, 0, 0});

// A figure round its origin: a capsule body 1.8 m tall (its collider, 0.35 m in radius), its
// feet 0.9 m below the origin, and a visor and a nose on the side it faces (+z). The origin in
// the middle of the body is where the kit's movers look down from for the ground.
inline constexpr float kFigureHeight = 1.8f;
engine::SceneObject& Figure(engine::SceneObject& parent, const std::string& name,
                            engine::Color color, engine::Vector3 position);

// A sphere of `radius` (a point of a drawing), unlit so that it reads the same from any side.
engine::SceneObject& Dot(engine::SceneObject& parent, const std::string& name, float radius,
                         engine::Color color, engine::Vector3 position = {0, 0, 0});
// A bar of square section `thickness` (a line of a drawing); PlaceSegment lays it from a to b.
engine::SceneObject& Segment(engine::SceneObject& parent, const std::string& name, float thickness,
                             engine::Color color);
void PlaceSegment(engine::SceneObject& segment, engine::Vector3 a, engine::Vector3 b);
// A circle of `radius` in the x-y plane about `centre`, drawn as a thin ring.
engine::SceneObject& Ring(engine::SceneObject& parent, const std::string& name, float radius,
                          engine::Color color, engine::Vector3 centre);

}  // namespace content::gallery
