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

// A figure whose feet are at its origin: a capsule body (its collider, 1.8 m by 0.35 m
// radius, centred 0.9 m up), a head, and a visor and a nose on the side it faces (+z).
engine::SceneObject& Figure(engine::SceneObject& parent, const std::string& name,
                            engine::Color color, engine::Vector3 position);

}  // namespace content::gallery
