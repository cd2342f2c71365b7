// The "slide" stage: a paddle in a lane, moved along x by a finger sliding anywhere on the
// screen (SlideControl + SlideMovement), knocking pucks about; Reset puts the paddle and the
// pucks back where they started. A fast swipe flings the paddle and the pucks at tens of
// units per second: both detect their collisions continuously, so that they stop at the walls
// instead of passing through them.
#include <cstdio>
#include <memory>
#include <vector>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/PaddleRail.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StagePointer.h"
#include "content/gallery/StageProps.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "kit/input/SlideControl.h"
#include "kit/input/SlideMovement.h"
#include "kit/motion/RigidbodyResetter.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr float kLaneHalfWidth = 2.6f;
constexpr float kLaneLength = 8;
constexpr float kPaddleHalfWidth = 0.7f;
constexpr float kPuckRadius = 0.3f;

struct Slide {
    engine::Rigidbody* paddle = nullptr;
    SlideControl* control = nullptr;
    SlideMovement* movement = nullptr;
    std::vector<engine::Rigidbody*> pucks;
    RigidbodyResetter* resetter = nullptr;  // the paddle and the pucks
};

void BuildLane(SceneObject& lane) {
    // Centred at z = 8 / 2 - 2 = 2, the floor runs from z -2 to 6. Half its 0.4 thickness below
    // zero puts its top at y = 0, which the heights of the paddle and pucks count on.
    Block(lane, "Floor", {2 * kLaneHalfWidth + 1, 0.4f, kLaneLength}, Color::Hex(0x3B4A6B),
          {0, -0.2f, kLaneLength / 2 - 2});
    for (float side : {-1.0f, 1.0f})
        Block(lane, "Wall", {0.5f, 0.8f, kLaneLength}, Color::Hex(0x747D8C),
              {side * (kLaneHalfWidth + 0.25f), 0.4f, kLaneLength / 2 - 2});
    // Centred at z 6.25 and 0.5 thick, it starts at 6, just where the floor ends. The near end
    // stays open.
    Block(lane, "BackWall", {2 * kLaneHalfWidth + 1, 0.8f, 0.5f}, Color::Hex(0x747D8C),
          {0, 0.4f, kLaneLength - 1.75f});
}

engine::Rigidbody& BuildPaddle(StageBuilder& stage, Slide& s, SceneObject& lane) {
    SceneObject& paddle = Block(lane, "Paddle", {2 * kPaddleHalfWidth, 0.9f, 0.5f},
                                Color::Hex(0xFF7F2A), {0, 0.47f, -1.2f});
    // It hovers a hair over the floor, so that no friction holds it back from the finger.
    auto& body = paddle.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    body.SetMass(5);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    SceneObject& controls = stage.Object("Controls");
    auto& pointer = controls.AddComponent<StagePointer>();
    pointer.IsInputEnabled = true;
    s.control = &controls.AddComponent<SlideControl>();
    s.control->_inputController = &pointer;
    // The input plane lies 20 units out, the lane about 12: this keeps the paddle under the
    // finger.
    s.control->_sensitivity = 0.6f;
    s.movement = &paddle.AddComponent<SlideMovement>();
    s.movement->_slideControl = s.control;
    s.movement->_rigidbody = &body;
    auto& rail = paddle.AddComponent<PaddleRail>();
    rail._body = &body;
    rail._halfRange = kLaneHalfWidth - kPaddleHalfWidth - 2 * kPuckRadius - 0.05f;
    return body;
}

void BuildPucks(StageBuilder& stage, Slide& s, SceneObject& lane) {
    static const engine::MeshPtr puck = engine::MeshBuilder().Sphere(kPuckRadius, 20, 12).Build();
    SceneObject& pucks = stage.Object("Pucks", {0, 0, 0}, &lane);
    const Color colours[] = {Color::Hex(0x1DD1A1), Color::Hex(0xFFC93C), Color::Hex(0xEE5253),
                             Color::Hex(0x4A69BD), Color::Hex(0x1DD1A1)};
    // Two beside the paddle, the others further up the lane.
    const Vector3 places[] = {{-1.7f, 0.31f, -1.2f},
                              {1.7f, 0.31f, -1.2f},
                              {-1, 0.31f, 1.5f},
                              {0.4f, 0.31f, 2.6f},
                              {1.5f, 0.31f, 3.8f}};
    for (int i = 0; i < 5; ++i) {
        SceneObject& p = Solid(pucks, "Puck", puck, Lit("Puck", colours[i]), places[i]);
        p.AddComponent<engine::SphereCollider>().SetRadius(kPuckRadius);
        auto& body = p.AddComponent<engine::Rigidbody>();
        body.SetMass(0.3f);
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        s.pucks.push_back(&body);
    }
}

void BuildSlideStage(StageBuilder& stage) {
    auto s = std::make_shared<Slide>();
    SceneObject& lane = stage.Object("Lane");
    BuildLane(lane);
    s->paddle = &BuildPaddle(stage, *s, lane);
    BuildPucks(stage, *s, lane);
    s->resetter = &lane.AddComponent<RigidbodyResetter>();
    stage.camera().transform().SetPosition({0, 9, -7.5f});
    stage.camera().transform().LookAt({0, 0, 1.2f});

    stage.CommandButton("Reset", [s] { s->resetter->Reset(); });
    stage.Readout([s](std::string& text) {
        char line[112];
        std::snprintf(line, sizeof line, "slide %.2f; paddle at x %.2f, %.2f m/s%s",
                      s->control->GetCurrentSlidePosition(), s->paddle->transform().position().x,
                      s->paddle->velocity().x, s->movement->ShouldMove() ? ", held" : "");
        text += line;
    });
    // Poses from the transforms: a reset moves them at once, the bodies follow at the next step.
    stage.Dump("slide", [s] {
        nlohmann::json pucks = nlohmann::json::array();
        for (const engine::Rigidbody* puck : s->pucks)
            pucks.push_back(ToJson(puck->transform().position()));
        return nlohmann::json{{"pucks", pucks},
                              {"held", s->movement->ShouldMove()},
                              {"previous", Rounded(s->movement->PreviousSlidePosition())},
                              {"current", Rounded(s->movement->CurrentSlidePosition())},
                              {"paddle",
                               {{"position", ToJson(s->paddle->transform().position())},
                                {"velocity", ToJson(s->paddle->velocity())}}}};
    });
}

}  // namespace

const GalleryStage& SlideStage() {
    static const GalleryStage stage{
        "slide", "Slide", "Slide a finger left and right: the paddle follows.", &BuildSlideStage};
    return stage;
}

}  // namespace content::gallery
