// The "snake" stage: SnakeMovement on a wide field, its head running ahead and its parts
// easing after it; a drag shifts the head sideways, the arrow keys turn it, W speeds it up, Q
// held (or the AddBodyPart button) grows it. A SimpleCameraFollower keeps the head in view.
#include <cstdio>
#include <memory>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "kit/camera/SimpleCameraFollower.h"
#include "kit/input/MouseInputController.h"
#include "kit/motion/SnakeMovement.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr float kFieldHalf = 40, kLineEvery = 4;
constexpr float kHeadRadius = 0.4f, kPartRadius = 0.32f;

void BuildField(StageBuilder& stage) {
    SceneObject& field = stage.Object("Field");
    Block(field, "Ground", {2 * kFieldHalf, 1, 2 * kFieldHalf}, Color::Hex(0x6DB36B),
          {0, -0.5f, 0});
    // Lines across the field, so that the run shows against it.
    const Color line = Color::Hex(0x5FAE8A);
    for (float at = -kFieldHalf; at <= kFieldHalf; at += kLineEvery) {
        PlaceSegment(Segment(field, "Line", 0.08f, line), {at, 0.01f, -kFieldHalf},
                     {at, 0.01f, kFieldHalf});
        PlaceSegment(Segment(field, "Line", 0.08f, line), {-kFieldHalf, 0.01f, at},
                     {kFieldHalf, 0.01f, at});
    }
}

// One part of the body: a ball with a lighter band. Registered once per scene.
const engine::Template& PartTemplate(engine::Scene& scene) {
    if (const engine::Template* known = scene.FindTemplate("SnakePart")) return *known;
    return scene.RegisterTemplate("SnakePart", [](SceneObject& root) {
        static const engine::MeshPtr ball =
            engine::MeshBuilder().Sphere(kPartRadius, 18, 12).Build();
        static const engine::MeshPtr band =
            engine::MeshBuilder().Torus(kPartRadius * 0.92f, 0.06f, 24, 8).Build();
        Solid(root, "Ball", ball, Lit("SnakeBody", Color::Hex(0x1DD1A1)), {0, 0, 0});
        Solid(root, "Band", band, Lit("SnakeBand", Color::Hex(0xFFC93C)), {0, 0, 0}, {90, 0, 0});
    });
}

// The head: a bigger ball with two eyes on the side it runs to (+z).
SceneObject& BuildHead(SceneObject& snake) {
    static const engine::MeshPtr ball = engine::MeshBuilder().Sphere(kHeadRadius, 20, 14).Build();
    SceneObject& head = snake.scene().CreateObject("Head", &snake.transform());
    head.transform().SetLocalPosition({0, kHeadRadius, 0});
    Solid(head, "Skull", ball, Lit("SnakeHead", Color::Hex(0x10AC84)), {0, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        Dot(head, "Eye", 0.11f, Color::White(), {side * 0.17f, 0.16f, 0.31f});
        Dot(head, "Pupil", 0.055f, Color::Hex(0x2F3542), {side * 0.18f, 0.18f, 0.4f});
    }
    return head;
}

void BuildSnakeStage(StageBuilder& stage) {
    BuildField(stage);
    SceneObject& snakeObject = stage.Object("Snake");
    SceneObject& head = BuildHead(snakeObject);
    auto& pointer = snakeObject.AddComponent<MouseInputController>();
    pointer.IsInputEnabled = true;
    auto& snake = snakeObject.AddComponent<SnakeMovement>();
    snake.bodyParts.emplace_back(head);
    snake.bodyPartTemplate = &PartTemplate(stage.scene());
    snake.beginSize = 5;
    snake.speed = 1.5f;
    snake.rotationSpeed = 90;
    snake._MouseInputController = &pointer;

    engine::Camera& camera = stage.camera();
    const Vector3 offset{0, 10, -8};
    camera.transform().SetPosition(head.transform().position() + offset);
    camera.transform().SetRotation(engine::math::LookRotation(-offset));
    auto& follower = camera.gameObject().AddComponent<SimpleCameraFollower>();
    follower._target = &head;
    follower._offset = offset;
    follower._followY = false;

    SnakeMovement* s = &snake;
    stage.CommandButton("AddBodyPart", [s] { s->AddBodyPart(); });
    stage.Readout([s](std::string& text) {
        char line[96];
        std::snprintf(line, sizeof line, "%zu parts; arrow keys turn, W runs, Q grows",
                      s->bodyParts.size());
        text += line;
    });
    stage.Dump("snake", [s] {
        const engine::Transform& t = s->bodyParts.front()->transform();
        nlohmann::json parts = nlohmann::json::array();
        for (const auto& part : s->bodyParts)
            if (part) parts.push_back(ToJson(part->transform().position()));
        return nlohmann::json{{"length", s->bodyParts.size()},
                              {"head", ToJson(t.position())},
                              {"heading", Rounded(engine::math::EulerAngles(t.rotation()).y)},
                              {"parts", parts}};
    });
}

}  // namespace

const GalleryStage& SnakeStage() {
    static const GalleryStage stage{"snake", "Snake",
                                    "Drag to shift the head; arrow keys turn it; Q grows it.",
                                    &BuildSnakeStage};
    return stage;
}

}  // namespace content::gallery
