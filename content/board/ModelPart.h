#pragma once
// One coloured primitive of a procedural model. Models are lists of parts on a named object, so
// that each level of an item reads from its size, its outline and its colour at a glance.
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

namespace content {

enum class PartShape { Box, Sphere, Cylinder, Cone, Pyramid, Torus };

// `size`: the part's extent in world units at scale 1: a box's full size; a sphere's, a
// cylinder's, a cone's or a pyramid's diameter in x and z and height in y; a torus's outer
// diameter in x and z and its tube's thickness in y.
struct PartSpec {
    const char* name;
    PartShape shape;
    engine::Vector3 size;
    engine::Vector3 position;  // of the part's centre, in the model's space
    engine::Color color;
    engine::Vector3 euler{0, 0, 0};  // degrees
};

// The one material of every part of `color`, shared: recolouring a part means handing it
// another colour's material, never changing this one.
engine::MaterialPtr MaterialFor(engine::Color color);

// A child of `parent` named after the part, placed and drawn as `part` describes.
engine::SceneObject& AddPart(engine::SceneObject& parent, const PartSpec& part);

// A named child holding `parts`; hidden when `shown` is false.
engine::SceneObject& AddModel(engine::SceneObject& parent, const char* name,
                              std::span<const PartSpec> parts, bool shown = true);

}  // namespace content
