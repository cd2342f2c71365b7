// The "movement" stage: a character on a playground of ramps, a platform and boxes, run with
// the floating joystick and seen through one of four cameras; around it the kit's body
// helpers: its own gravity, a resetter, two stabilized tumblers, ghost boxes it passes
// through, and a floating, spinning pickup. The caption says how the view in use is driven;
// the Jump button shows what the character's own gravity (SetYGravity) does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/GalleryWidgets.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "content/hud/HudKit.h"
#include "engine/core/Input.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/camera/FloatingAnimation.h"
#include "kit/camera/LookAtCameraFollower.h"
#include "kit/camera/OrbitCamera.h"
#include "kit/camera/SimpleCameraFollower.h"
#include "kit/camera/ThirdPersonCameraFollower.h"
#include "kit/input/JoystickControl.h"
#include "kit/input/JoystickMovement.h"
#include "kit/input/MouseInputController.h"
#include "kit/input/ThirdPersonControl.h"
#include "kit/input/ThirdPersonMovement.h"
#include "kit/motion/CustomGravity.h"
#include "kit/motion/IgnoreColliders.h"
#include "kit/motion/RigidbodyResetter.h"
#include "kit/motion/RigidbodyRotationStabilizer.h"
#include "kit/motion/Rotator.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

constexpr float kEarthGravity = -9.81f, kMoonGravity = -2.5f;
// Up at take-off: 1.3 m high under the earth's gravity, 5 m under the moon's.
constexpr float kJumpSpeed = 5;
constexpr Vector3 kStart{0, kFigureHeight / 2 + 0.05f, -1};
constexpr Vector3 kSimpleOffset{0, 9, -9};

enum class View { Simple, LookAt, ThirdPerson, Orbit };
const char* const kViewNames[] = {"Simple", "LookAt", "ThirdPerson", "Orbit"};
const char* const kViewCaptions[] = {
    "Drag anywhere to run; the buttons switch the camera.",
    "Drag anywhere to run; the camera looks on from behind.",
    "Drive with the stick at the bottom left; up goes, sideways turns.",
    "Drag anywhere to run; the arrow keys turn the camera."};

// --- the playground ------------------------------------------------------------------------

struct Playground {
    SceneObject* root = nullptr;  // the resetter's group: everything that moves
    std::vector<engine::Ref<engine::Collider>> ghosts;
    engine::Rigidbody* tumbler = nullptr;
};

// A roly-poly: a weighted ball at the bottom, a post on it, free to roll and tip when knocked,
// and a spring (RigidbodyRotationStabilizer) that stands it up again.
engine::Rigidbody& BuildTumbler(StageBuilder& stage, SceneObject& parent) {
    static const engine::MeshPtr ball = engine::MeshBuilder().Sphere(0.45f, 20, 12).Build();
    static const engine::MeshPtr post =
        engine::MeshBuilder()
            .Cylinder(0.22f, 1.2f, 16)
            .Sphere(0.22f, 16, 8, glm::translate(engine::Matrix4(1), {0, 0.6f, 0}))
            .Build();
    SceneObject& tumbler = stage.Object("Tumbler", {-3, 0.45f, 3.5f}, &parent);
    const auto red = Lit("Tumbler", Color::Hex(0xEE5253));
    Solid(tumbler, "Ball", ball, red, {0, 0, 0});
    Solid(tumbler, "Post", post, red, {0, 0.9f, 0});
    tumbler.AddComponent<engine::SphereCollider>().SetRadius(0.45f);
    auto& body = tumbler.AddComponent<engine::Rigidbody>();
    body.SetMass(1.5f);
    // A firmer damper than the default: a rolling ball loses little to its contact, and the
    // post should settle within a few swings.
    tumbler.AddComponent<RigidbodyRotationStabilizer>()._springDamper = 4;
    return body;
}

constexpr float kGroundSide = 30, kWallThickness = 0.5f, kWallHeight = 1.2f;
constexpr float kWallAt = (kGroundSide - kWallThickness) / 2;

Playground BuildPlayground(StageBuilder& stage) {
    Playground p;
    p.root = &stage.Object("Playground");
    SceneObject& ground = *p.root;
    Block(ground, "Ground", {30, 1, 30}, Color::Hex(0x7DBF5A), {0, -0.5f, 0});
    // A low wall round the edge: however long a drag runs, the character and what it pushes
    // stay on the ground, in view, rather than fall off it for ever.
    for (const float side : {-1.0f, 1.0f}) {
        Block(ground, "Wall", {kWallThickness, kWallHeight, kGroundSide}, Color::Hex(0x5E8F44),
              {side * kWallAt, kWallHeight / 2, 0});
        Block(ground, "Wall", {kGroundSide, kWallHeight, kWallThickness}, Color::Hex(0x5E8F44),
              {0, kWallHeight / 2, side * kWallAt});
    }
    // A platform 1.2 m high with a ramp up to it from the south and another from the west.
    Block(ground, "Platform", {4, 1.2f, 4}, Color::Hex(0xC9A26B), {5, 0.6f, 6});
    Block(ground, "RampSouth", {3, 0.3f, 5.2f}, Color::Hex(0xF2D49B), {5, 0.47f, 1.55f},
          {-13.5f, 0, 0});
    Block(ground, "RampWest", {5.2f, 0.3f, 3}, Color::Hex(0xF2D49B), {0.45f, 0.47f, 6},
          {0, 0, 13.5f});
    // Loose boxes to push about, away from the start: a small stack and a few on their own
    // (bodies at rest sleep until something knocks them).
    const Vector3 boxes[] = {{-5, 0.5f, 5},     {-6.05f, 0.5f, 5}, {-5.5f, 1.5f, 5},
                             {-3, 0.5f, -6.5f}, {4, 0.5f, -5.5f},  {5, 1.7f, 6.5f}};
    for (const Vector3& at : boxes)
        Block(ground, "Box", {1, 1, 1}, Color::Hex(0xA47148), at)
            .AddComponent<engine::Rigidbody>()
            .SetMass(0.4f);
    p.tumbler = &BuildTumbler(stage, ground);
    // Ghost boxes: the character walks through them, the loose boxes do not.
    for (float z : {-1.6f, -0.4f}) {
        SceneObject& ghost = Block(ground, "GhostBox", {1.1f, 1.1f, 1.1f},
                                   Color{0.3f, 0.78f, 0.95f, 0.45f}, {-2.6f, 0.55f, z});
        p.ghosts.emplace_back(ghost.GetComponent<engine::Collider>());
    }
    return p;
}

// A coin that floats up and down (FloatingAnimation) and spins (Rotator) over the ground.
Rotator& BuildPickup(StageBuilder& stage, SceneObject& parent) {
    static const engine::MeshPtr coin =
        engine::MeshBuilder().Cylinder(0.4f, 0.1f, 24).Cylinder(0.3f, 0.12f, 24).Build();
    SceneObject& pickup = stage.Object("Pickup", {2.5f, 0.9f, 2}, &parent);
    auto& floating = stage.Object("Float", {0, 0, 0}, &pickup).AddComponent<FloatingAnimation>();
    floating._direction = {0, 1, 0};
    floating._moveAmount = 0.35f;
    floating._stepDuration = 0.8f;
    floating._easeType = engine::tween::Ease::InOutSine;
    SceneObject& spin = stage.Object("Spin", {0, 0, 0}, &floating.gameObject());
    auto& rotator = spin.AddComponent<Rotator>();
    rotator._rotationAnglePerSecond = 120;
    rotator.speedFactor = 1;
    Solid(spin, "Coin", coin, Lit("Coin", Color::Hex(0xFFC93C)), {0, 0, 0}, {90, 0, 0});
    return rotator;
}

// --- the stage's parts -----------------------------------------------------------------------

struct Movement {
    engine::Rigidbody* body = nullptr;
    CustomGravity* gravity = nullptr;
    RigidbodyResetter* resetter = nullptr;
    engine::Collider* character = nullptr;
    std::vector<engine::Ref<engine::Collider>> ghosts;
    engine::Rigidbody* tumbler = nullptr;
    Rotator* pickup = nullptr;

    MouseInputController* pointer = nullptr;  // the floating joystick's source
    JoystickControl* joystick = nullptr;
    MouseInputController* widgetPointer = nullptr;  // the on-screen widget's source
    ThirdPersonControl* thirdPerson = nullptr;
    engine::OnScreenJoystick* widget = nullptr;

    engine::Text* caption = nullptr;
    engine::Camera* camera = nullptr;
    SimpleCameraFollower* simple = nullptr;
    LookAtCameraFollower* lookAt = nullptr;
    ThirdPersonCameraFollower* chase = nullptr;
    OrbitCamera* orbit = nullptr;
    View view = View::Simple;

    SceneObject* stickBase = nullptr;  // the floating joystick as drawn
    SceneObject* stickKnob = nullptr;

    void Show(View next);
    void Jump();
    void DrawJoystick();
    json Dump() const;
};

void Movement::Show(View next) {
    // Whatever the finger was doing belongs to the old controls: let them settle first.
    if (pointer->IsInputEnabled) pointer->ForcedRelease();
    if (widgetPointer->IsInputEnabled) widgetPointer->ForcedRelease();
    view = next;
    caption->SetText(kViewCaptions[static_cast<int>(next)]);
    const bool chasing = next == View::ThirdPerson;
    pointer->IsInputEnabled = !chasing;
    widgetPointer->IsInputEnabled = chasing;
    widget->gameObject().SetActive(chasing);
    simple->SetEnabled(next == View::Simple);
    lookAt->SetEnabled(next == View::LookAt);
    chase->SetEnabled(chasing);
    orbit->SetEnabled(next == View::Orbit);
    if (next == View::Simple)
        camera->transform().SetRotation(engine::math::LookRotation(-kSimpleOffset));
    if (next == View::Orbit) orbit->PlaceAtOnce();
}

// Only from the ground, a hand's breadth under the feet: a jump in the air would climb for
// ever. The ray starts inside the figure, whose own collider a cast from within does not see.
void Movement::Jump() {
    const engine::Ray down{body->transform().position(), {0, -1, 0}};
    if (!engine::Physics::Raycast(down, kFigureHeight / 2 + 0.1f)) return;
    body->AddForce({0, kJumpSpeed, 0}, engine::ForceMode::VelocityChange);
}

// The input plane is the camera's own (at depth 20): a point of it shows at a fixed place on
// screen wherever the camera goes.
Vector2 PlaneToScreen(const engine::Camera& camera, Vector3 p) {
    const Vector3 world =
        camera.transform().TransformPoint({p.x, p.z, MouseInputController::kPlaneDepth});
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void Movement::DrawJoystick() {
    const bool shown = pointer->IsInputEnabled && engine::Input::GetMouseButton(0);
    stickBase->SetActive(shown);
    stickKnob->SetActive(shown);
    if (!shown) return;
    const float scale = PixelsPerCanvasUnit(*stickBase);
    const Vector2 base = PlaneToScreen(*camera, joystick->BasePosition()) / scale;
    const Vector2 rim =
        PlaneToScreen(*camera, joystick->BasePosition() + Vector3(joystick->_maxDistance, 0, 0)) /
        scale;
    const Vector2 knob = PlaneToScreen(*camera, joystick->CurrentPosition()) / scale;
    const float diameter = 2 * (rim - base).x;
    auto* baseRect = stickBase->GetComponent<engine::RectTransform>();
    baseRect->SetSizeDelta({diameter, diameter});
    baseRect->SetAnchoredPosition(base);
    stickBase->GetComponent<engine::Image>()->SetCornerRadius(diameter / 2);
    stickKnob->GetComponent<engine::RectTransform>()->SetAnchoredPosition(knob);
}

json Movement::Dump() const {
    const Vector3 p = camera->transform().position();
    return {
        {"view", kViewNames[static_cast<int>(view)]},
        {"caption", caption->plainText()},
        {"camera",
         {{"position", ToJson(p)}, {"rotation", EulerJson(camera->transform().rotation())}}},
        {"joystick",
         {{"arrow", ToJson(joystick->ArrowVector())},
          {"direction", ToJson(joystick->Direction())},
          {"hasMoved", joystick->HasMoved()},
          {"distanceFactor", Rounded(joystick->DistanceFactor())}}},
        {"thirdPerson",
         {{"widget", ToJson(widget->direction())},
          {"direction", ToJson(thirdPerson->Direction())},
          {"hasMoved", thirdPerson->HasMoved()}}},
        {"body",
         {{"position", ToJson(body->transform().position())},
          {"velocity", ToJson(body->velocity())},
          {"heading", Rounded(engine::math::EulerAngles(body->transform().rotation()).y)}}},
        {"gravity", Rounded(gravity->force.y)},
        {"tumbler",
         {{"position", ToJson(tumbler->transform().position())},
          {"tilt", Rounded(glm::degrees(
                       std::acos(std::clamp(tumbler->transform().up().y, -1.0f, 1.0f))))}}},
        {"orbit", {{"angles", ToJson(orbit->orbitAngles)}}},
        {"ghostsIgnored",
         ghosts.empty() ? false : engine::Physics::GetIgnoreCollision(*character, *ghosts.front())},
        {"pickup",
         {{"height", Rounded(pickup->transform().position().y)},
          {"spin", Rounded(engine::math::EulerAngles(pickup->transform().rotation()).y)}}}};
}

// The character: a figure with its body, its own gravity, the floating joystick's mover and the
// third-person mover (each steps only while its control is held).
void BuildCharacter(StageBuilder& stage, Movement& m, SceneObject& parent) {
    SceneObject& figure = Figure(parent, "Character", Color::Hex(0xFF7F2A), kStart);
    m.character = figure.GetComponent<engine::Collider>();
    m.body = &figure.AddComponent<engine::Rigidbody>();
    // Upright against every contact; free about y, which the third-person mover spins.
    m.body->SetFreezeRotationAxes(true, false, true);
    m.body->SetUseGravity(false);  // CustomGravity is its gravity
    m.gravity = &figure.AddComponent<CustomGravity>();

    SceneObject& controls = stage.Object("Controls");
    m.pointer = &controls.AddComponent<MouseInputController>();
    m.pointer->IsInputEnabled = true;
    m.joystick = &controls.AddComponent<JoystickControl>();
    m.joystick->_inputController = m.pointer;
    auto& run = figure.AddComponent<JoystickMovement>();
    run._joystickControl = m.joystick;
    run._rigidbody = m.body;
    run._speedFactor = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    run._speed = 4;

    SceneObject& widgetControls = stage.Object("WidgetControls");
    m.widgetPointer = &widgetControls.AddComponent<MouseInputController>();
    m.thirdPerson = &figure.AddComponent<ThirdPersonControl>();
    m.thirdPerson->_inputController = m.widgetPointer;
    m.thirdPerson->_joystick = m.widget;
    auto& drive = figure.AddComponent<ThirdPersonMovement>();
    drive._thirdPersonControl = m.thirdPerson;
    drive._rigidbody = m.body;
    drive._speedFactor = engine::AnimationCurve::Linear(0, 0, 1, 1);
    drive._speed = 4;
}

// The engine's on-screen joystick at the bottom left, above the command bar's three rows; shown
// in the third-person view only.
engine::OnScreenJoystick& BuildWidget(StageBuilder& stage) {
    using namespace hud;
    SceneObject& pad = Element(stage.overlay(), "Joystick", {0, 0}, {230, 640}, {300, 300});
    Paint(pad, Color{0.18f, 0.2f, 0.26f, 0.45f}, 150, true);
    SceneObject& knob = Element(pad, "JoystickHandle", {0.5f, 0.5f}, {0, 0}, {130, 130});
    Paint(knob, Color{1, 1, 1, 0.85f}, 65);
    auto& widget = pad.AddComponent<engine::OnScreenJoystick>();
    widget.SetHandle(knob.GetComponent<engine::RectTransform>());
    widget.SetMovementRange(110);
    pad.SetActive(false);
    return widget;
}

void BuildCameras(StageBuilder& stage, Movement& m, SceneObject& target) {
    m.camera = &stage.camera();
    SceneObject& eye = m.camera->gameObject();
    eye.transform().SetPosition(kStart + kSimpleOffset);
    eye.transform().SetRotation(engine::math::LookRotation(-kSimpleOffset));
    m.simple = &eye.AddComponent<SimpleCameraFollower>();
    m.simple->_target = &target;
    m.simple->_offset = kSimpleOffset;
    m.simple->_smoothTime = 0.25f;

    m.lookAt = &eye.AddComponent<LookAtCameraFollower>();
    m.lookAt->_target = &target;
    m.lookAt->_offset = {0, 5, -7};
    m.lookAt->_shouldFollow = true;
    m.lookAt->_shouldLookAt = true;
    m.lookAt->_followRotationY = true;
    m.lookAt->_lookAtOffset = {0, 0.5f, 0};
    m.lookAt->_smoothTime = 0.35f;

    m.chase = &eye.AddComponent<ThirdPersonCameraFollower>();
    m.chase->_target = &target;
    m.chase->_offset = {0, 3, -6};
    m.chase->_minMaxY = {2, 4};
    m.chase->_lookAtOffset = 1;

    m.orbit = &eye.AddComponent<OrbitCamera>();
    m.orbit->focus = &target;
    m.orbit->distance = 10;
    // The pitch of the simple view: the orbit turns the camera to it on creation.
    m.orbit->orbitAngles = {45, 0};
    for (engine::Component* follower :
         std::initializer_list<engine::Component*>{m.lookAt, m.chase, m.orbit})
        follower->SetEnabled(false);
}

void BuildJoystickView(StageBuilder& stage, Movement& m) {
    using namespace hud;
    m.stickBase = &Element(stage.overlay(), "JoystickBase", {0, 0}, {0, 0}, {200, 200});
    Paint(*m.stickBase, Color{0.18f, 0.2f, 0.26f, 0.35f}, 100);
    m.stickKnob = &Element(stage.overlay(), "JoystickKnob", {0, 0}, {0, 0}, {110, 110});
    Paint(*m.stickKnob, Color{1, 1, 1, 0.85f}, 55);
    m.stickBase->SetActive(false);
    m.stickKnob->SetActive(false);
}

void BuildMovementStage(StageBuilder& stage) {
    auto m = std::make_shared<Movement>();
    m->caption = &stage.caption();
    Playground playground = BuildPlayground(stage);
    m->ghosts = playground.ghosts;
    m->tumbler = playground.tumbler;
    m->widget = &BuildWidget(stage);
    BuildCharacter(stage, *m, *playground.root);
    m->pickup = &BuildPickup(stage, *playground.root);
    m->resetter = &playground.root->AddComponent<RigidbodyResetter>();
    auto& ghosts = playground.root->AddComponent<IgnoreColliders>();
    ghosts._groupA = {m->character};
    ghosts._groupB = playground.ghosts;
    BuildCameras(stage, *m, m->body->gameObject());
    BuildJoystickView(stage, *m);
    stage.EveryFrame([m](float) { m->DrawJoystick(); });

    for (View view : {View::Simple, View::LookAt, View::ThirdPerson, View::Orbit})
        stage.CommandButton(kViewNames[static_cast<int>(view)], [m, view] { m->Show(view); });
    stage.CommandButton("Reset", [m] { m->resetter->Reset(); });
    stage.CommandButton("SetYGravity", [m] {
        m->gravity->SetYGravity(m->gravity->force.y == kEarthGravity ? kMoonGravity
                                                                     : kEarthGravity);
    });
    stage.CommandButton("Jump", [m] { m->Jump(); });

    stage.Readout([m](std::string& text) {
        // Rest reads 0.0, not the -0.0 of a body settling from above.
        const Vector3 v = glm::round(m->body->velocity() * 10.0f) / 10.0f + Vector3(0);
        char line[112];
        std::snprintf(line, sizeof line, "%s camera; velocity %.1f %.1f %.1f m/s; gravity %.2f",
                      kViewNames[static_cast<int>(m->view)], v.x, v.y, v.z, m->gravity->force.y);
        text += line;
    });
    stage.Readout([m](std::string& text) {
        const AbstractJoystickControl& stick =
            m->view == View::ThirdPerson
                ? static_cast<const AbstractJoystickControl&>(*m->thirdPerson)
                : *m->joystick;
        const Vector3 a = stick.ArrowVector();
        char line[112];
        std::snprintf(line, sizeof line, "arrow %.2f %.2f, strength %.2f%s", a.x, a.z,
                      stick.DistanceFactor(), stick.HasMoved() ? ", moved" : "");
        text += line;
        if (m->view == View::Orbit) text += "; arrow keys turn";
    });
    stage.Dump("movement", [m] { return m->Dump(); });
}

}  // namespace

const GalleryStage& MovementStage() {
    static const GalleryStage stage{"movement", "Movement", kViewCaptions[0], &BuildMovementStage};
    return stage;
}

}  // namespace content::gallery
