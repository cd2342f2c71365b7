/*
 * Builds the simple objects that stages are made of. Blocks, dots, segments and rings all pass
 * through Solid, which creates the object, poses it and gives it a renderer; a figure makes its
 * own root and uses Solid for the face and cap. Blocks and figures also get colliders. Most meshes
 * are built once and shared, with size coming from the object's scale, while materials are made
 * afresh for each object.
 */
#include "content/gallery/StageProps.h"

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content::gallery {

using engine::Color;
using engine::MeshBuilder;
using engine::SceneObject;
using engine::Vector3;

engine::MaterialPtr Lit(const std::string& name, Color color) {
    return std::make_shared<engine::Material>(name, color, engine::ShaderKind::Lit);
}

SceneObject& Solid(SceneObject& parent, const std::string& name, engine::MeshPtr mesh,
                   engine::MaterialPtr material, Vector3 position, Vector3 euler, Vector3 scale) {
    SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    // The pose is relative to the parent, so a scaled parent also stretches the child and its
    // offset.
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

SceneObject& Block(SceneObject& parent, const std::string& name, Vector3 size, Color color,
                   Vector3 position, Vector3 euler) {
    static const engine::MeshPtr cube = MeshBuilder().Box({1, 1, 1}).Build();
    SceneObject& o = Solid(parent, name, cube, Lit(name, color), position, euler, size);
    // The collider stays a unit cube because the object's scale already carries the size; giving
    // it the size as well would apply it twice, making an 8 long floor 64 long.
    o.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
    return o;
}

SceneObject& Figure(SceneObject& parent, const std::string& name, Color color, Vector3 position) {
    constexpr float kRadius = 0.35f, kHalf = kFigureHeight / 2;
    // The cylinder is 1.8 - 0.7 = 1.1 tall and the spheres sit at y -0.55 and 0.55, so the round
    // ends reach exactly -0.9 and 0.9.
    static const engine::MeshPtr body =
        MeshBuilder()
            .Cylinder(kRadius, kFigureHeight - 2 * kRadius, 20)
            .Sphere(kRadius, 20, 12, glm::translate(engine::Matrix4(1), {0, kRadius - kHalf, 0}))
            .Sphere(kRadius, 20, 12, glm::translate(engine::Matrix4(1), {0, kHalf - kRadius, 0}))
            .Build();
    static const engine::MeshPtr visor = MeshBuilder().Box({0.5f, 0.17f, 0.24f}).Build();
    static const engine::MeshPtr nose = MeshBuilder().Cone(0.1f, 0.3f, 12).Build();
    static const engine::MeshPtr cap = MeshBuilder().Cylinder(0.37f, 0.16f, 20).Build();
    static const engine::MeshPtr brim = MeshBuilder().Box({0.46f, 0.05f, 0.36f}).Build();

    // The root keeps a scale of 1, so the offsets of the parts below are in metres.
    SceneObject& figure = parent.scene().CreateObject(name, &parent.transform());
    figure.transform().SetLocalPosition(position);
    figure.AddComponent<engine::MeshRenderer>(body, Lit(name, color));
    // The face: a dark visor across the front of the head and a nose pointing the way it goes.
    Solid(figure, "Visor", visor, Lit("Visor", Color::Hex(0x2F3542)), {0, 0.58f, 0.26f});
    // The quarter turn about x swings the cone's tip from up to forward (+z).
    Solid(figure, "Nose", nose, Lit("Nose", Color::Hex(0xFFC93C)), {0, 0.33f, 0.4f}, {90, 0, 0});
    // A cap whose brim juts forward: the facing reads from above and behind too.
    Solid(figure, "Cap", cap, Lit("Cap", Color::Hex(0x4A69BD)), {0, 0.86f, 0});
    // It spans z 0.22 to 0.58, overlapping the cap of radius 0.37 and jutting 0.21 beyond it.
    Solid(figure, "Brim", brim, Lit("Brim", Color::Hex(0x4A69BD)), {0, 0.8f, 0.4f});
    auto& collider = figure.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(kRadius);
    collider.SetHeight(kFigureHeight);
    return figure;
}

SceneObject& Dot(SceneObject& parent, const std::string& name, float radius, Color color,
                 Vector3 position) {
    // A unit radius lets the scale serve as the radius.
    static const engine::MeshPtr sphere = MeshBuilder().Sphere(1, 16, 10).Build();
    auto material = std::make_shared<engine::Material>(name, color, engine::ShaderKind::Unlit);
    return Solid(parent, name, sphere, std::move(material), position, {0, 0, 0},
                 {radius, radius, radius});
}

SceneObject& Segment(SceneObject& parent, const std::string& name, float thickness, Color color) {
    // A unit bar along +z from its origin: placing it is a look rotation and a length.
    static const engine::MeshPtr bar =
        MeshBuilder().Box({1, 1, 1}, glm::translate(engine::Matrix4(1), {0, 0, 0.5f})).Build();
    auto material = std::make_shared<engine::Material>(name, color, engine::ShaderKind::Unlit);
    SceneObject& o = Solid(parent, name, bar, std::move(material), {0, 0, 0});
    // Until PlaceSegment sets the z scale, the bar is 1 long.
    o.transform().SetLocalScale({thickness, thickness, 1});
    return o;
}

// The ends are world positions, but the length is written as a local scale, so the bar reaches b
// only if its parents are unscaled.
void PlaceSegment(SceneObject& segment, Vector3 a, Vector3 b) {
    engine::Transform& t = segment.transform();
    const Vector3 along = b - a;
    const float length = glm::length(along);
    t.SetPosition(a);
    // Points that coincide give no direction: dividing by the length would spoil the rotation, so
    // the old one stays and the bar shrinks to almost nothing.
    if (length > 1e-5f) {
        // Any up that is not along the bar.
        const Vector3 up = std::abs(along.y) < 0.99f * length ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        // For a bar from (0, 0, 0) to (0, 5, 0), 5 is not below 4.95, so x serves as up; a look
        // rotation needs an up that is not parallel to its direction.
        t.SetRotation(engine::math::LookRotation(along / length, up));
    }
    const Vector3 scale = t.localScale();
    t.SetLocalScale({scale.x, scale.y, length});
}

SceneObject& Ring(SceneObject& parent, const std::string& name, float radius, Color color,
                  Vector3 centre) {
    // Built for each call: scaling a shared torus to the radius would thicken its 0.03 tube too.
    const engine::MeshPtr torus = MeshBuilder().Torus(radius, 0.03f, 48, 8).Build();
    auto material = std::make_shared<engine::Material>(name, color, engine::ShaderKind::Unlit);
    // The torus lies in x-z; a quarter turn about x stands it in x-y.
    return Solid(parent, name, torus, std::move(material), centre, {90, 0, 0});
}

}  // namespace content::gallery
