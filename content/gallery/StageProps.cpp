#include "content/gallery/StageProps.h"

#include <memory>

#include "engine/core/Scene.h"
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
    o.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
    return o;
}

SceneObject& Figure(SceneObject& parent, const std::string& name, Color color, Vector3 position) {
    constexpr float kHeight = 1.8f, kRadius = 0.35f;
    static const engine::MeshPtr body =
        MeshBuilder()
            .Cylinder(kRadius, kHeight - 2 * kRadius, 20,
                      glm::translate(engine::Matrix4(1), {0, kHeight / 2, 0}))
            .Sphere(kRadius, 20, 12, glm::translate(engine::Matrix4(1), {0, kRadius, 0}))
            .Sphere(kRadius, 20, 12, glm::translate(engine::Matrix4(1), {0, kHeight - kRadius, 0}))
            .Build();
    static const engine::MeshPtr visor = MeshBuilder().Box({0.46f, 0.16f, 0.2f}).Build();
    static const engine::MeshPtr nose = MeshBuilder().Cone(0.09f, 0.26f, 12).Build();

    SceneObject& figure = parent.scene().CreateObject(name, &parent.transform());
    figure.transform().SetLocalPosition(position);
    figure.AddComponent<engine::MeshRenderer>(body, Lit(name, color));
    // The face: a dark visor across the front of the head and a nose pointing the way it goes.
    Solid(figure, "Visor", visor, Lit("Visor", Color::Hex(0x2F3542)), {0, 1.5f, 0.28f});
    Solid(figure, "Nose", nose, Lit("Nose", Color::Hex(0xFFC93C)), {0, 1.25f, 0.36f}, {90, 0, 0});
    auto& collider = figure.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(kRadius);
    collider.SetHeight(kHeight);
    collider.SetCenter({0, kHeight / 2, 0});
    return figure;
}

}  // namespace content::gallery
