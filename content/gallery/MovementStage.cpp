// The "movement" stage: a character on a playground of ramps and boxes.
#include <cstdio>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace content::gallery {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The playground: a ground 30 m square, two ramps up to a platform, and loose boxes.
void Playground(StageBuilder& stage) {
    SceneObject& ground = stage.Object("Playground");
    Block(ground, "Ground", {30, 1, 30}, Color::Hex(0x7DBF5A), {0, -0.5f, 0});
    Block(ground, "Platform", {4, 1.2f, 4}, Color::Hex(0xC9A26B), {5, 0.6f, 5});
    Block(ground, "RampNorth", {3, 0.3f, 5}, Color::Hex(0xF2D49B), {5, 0.45f, 0.8f}, {-14, 0, 0});
    Block(ground, "RampWest", {5, 0.3f, 3}, Color::Hex(0xF2D49B), {0.8f, 0.45f, 5}, {0, 0, 14});
    const Vector3 boxes[] = {
        {-4, 0.5f, 3}, {-5.2f, 0.5f, 3.4f}, {-4.6f, 1.5f, 3.2f}, {-3, 0.5f, -4}};
    for (const Vector3& at : boxes) {
        SceneObject& box = Block(ground, "Box", {1, 1, 1}, Color::Hex(0xA47148), at);
        box.AddComponent<engine::Rigidbody>().SetMass(0.5f);
    }
}

void Build(StageBuilder& stage) {
    Playground(stage);
    SceneObject& figure = Figure(stage.world(), "Character", Color::Hex(0xFF7F2A), {0, 0.05f, 0});
    auto& body = figure.AddComponent<engine::Rigidbody>();
    body.SetFreezeRotation(true);

    stage.camera().transform().SetPosition({0, 8, -9});
    stage.camera().transform().LookAt({0, 0.9f, 0});

    stage.CommandButton("Jump", [&body] {
        body.AddForce({0, 5, 0}, engine::ForceMode::VelocityChange);
    });
    stage.Readout([&body](std::string& text) {
        const Vector3 v = body.velocity();
        char line[96];
        std::snprintf(line, sizeof line, "body velocity %.2f %.2f %.2f m/s", v.x, v.y, v.z);
        text += line;
    });
    stage.Dump("body", [&body] {
        return nlohmann::json{{"position", ToJson(body.position())},
                              {"velocity", ToJson(body.velocity())}};
    });
}

}  // namespace

const GalleryStage& MovementStage() {
    static const GalleryStage stage{"movement", "Movement", "A character on ramps and boxes.",
                                    &Build};
    return stage;
}

}  // namespace content::gallery
