#include "content/scene/World.h"

#include <cmath>
#include <vector>

#include "content/feedback/FeedbackPictures.h"
#include "content/hud/HudKit.h"
#include "content/scene/WinCelebration.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/CanvasRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Views, both looking down the board from behind the player's grid. The default one frames
// both grids between the top bar and the shop; the fight view leans in over the opponent's.
constexpr Vector3 kDefaultEye{0, 13.2f, -9.6f};
constexpr Vector3 kDefaultTarget{0, 0, 0.05f};
constexpr float kDefaultFov = 44;
constexpr Vector3 kFightEye{0, 9.4f, -3.6f};
constexpr Vector3 kFightTarget{0, 0, 2.9f};
// Equal to the default angle, so the fight view gets closer by distance alone: about 11.4 units
// from eye to target instead of 16.4.
constexpr float kFightFov = 44;
constexpr float kBlendSeconds = 0.6f;

const Color kSky = Color::Hex(0x8FD3F4);

// Places a virtual camera and returns it through `out`. The position is set before LookAt, because
// the direction to the target depends on it.
SceneObject& View(engine::Scene& scene, SceneObject& parent, const char* name, Vector3 eye,
                  Vector3 target, float fov, int priority, engine::VirtualCamera*& out) {
    SceneObject& o = scene.CreateObject(name, &parent.transform());
    o.transform().SetPosition(eye);
    o.transform().LookAt(target);
    out = &o.AddComponent<engine::VirtualCamera>();
    out->SetPriority(priority);
    out->SetFieldOfView(fov);
    return o;
}

engine::MaterialPtr Lit(const char* name, Color color) {
    return std::make_shared<engine::Material>(name, color, engine::ShaderKind::Lit);
}

// Position, angles and scale are local to `parent`, so the parts of a tree grow with the tree's
// own scale.
SceneObject& Solid(engine::Scene& scene, SceneObject& parent, const char* name,
                   engine::MeshPtr mesh, engine::MaterialPtr material, Vector3 position,
                   Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1}) {
    SceneObject& o = scene.CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    // Scenery stands still: it is drawn once into the scenery layer.
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material)).SetStatic(true);
    return o;
}

// Returns the ground's material.
engine::MaterialPtr BuildScenery(engine::Scene& scene, SceneObject& world) {
    using engine::MeshBuilder;
    const engine::MeshPtr plane = MeshBuilder().Plane(1, 1).Build();
    const engine::MeshPtr box = MeshBuilder().Box({1, 1, 1}).Build();
    const engine::MeshPtr trunk = MeshBuilder().Cylinder(0.12f, 0.6f, 10).Build();
    const engine::MeshPtr crown =
        MeshBuilder()
            .Cone(0.55f, 1.0f, 14, glm::translate(engine::Matrix4(1), {0, 0.15f, 0}))
            .Cone(0.42f, 0.8f, 14, glm::translate(engine::Matrix4(1), {0, 0.6f, 0}))
            .Build();
    const engine::MeshPtr rock = MeshBuilder().Sphere(0.35f, 10, 7).Build();

    // An island under each grid, a stream between them with a plank bridge. Each island stands
    // in the opening of its raised edge, and the edges and the stream lie on the ground: what
    // they always cover (the ground under them, the edge's top under the island, with a margin
    // inside their sides) is left out of the meshes rather than rasterized and hidden.
    constexpr float kIslandZ[] = {-2.2f, 2.6f};
    constexpr Vector3 kIsland{5.5f, 0.12f, 3.5f}, kIslandEdge{5.7f, 0.12f, 3.7f};
    constexpr float kStreamZ = 0.2f, kStreamDepth = 0.9f;
    constexpr float kCovered = 0.05f;  // how far inside what covers it a cut stays
    const engine::MaterialPtr ground = Lit("Ground", Color::Hex(0x7DBF5A));
    // Far wider than deep: a very wide window sees the ground run on to its sides, never its end.
    constexpr Vector3 kGroundCentre{0, -0.32f, 40};
    constexpr float kGroundWidth = 600, kGroundDepth = 140;
    std::vector<engine::Rect> covered;
    for (float z : kIslandZ)
        covered.push_back({-kIslandEdge.x * 0.5f + kCovered,
                           z - kIslandEdge.z * 0.5f + kCovered - kGroundCentre.z,
                           kIslandEdge.x - 2 * kCovered, kIslandEdge.z - 2 * kCovered});
    covered.push_back({-kGroundWidth, kStreamZ - kStreamDepth * 0.5f + kCovered - kGroundCentre.z,
                       2 * kGroundWidth, kStreamDepth - 2 * kCovered});
    Solid(scene, world, "Ground",
          MeshBuilder().PlaneWithHoles(kGroundWidth, kGroundDepth, covered).Build(), ground,
          kGroundCentre);
    const auto sand = Lit("Island", Color::Hex(0xF2D49B));
    const auto edge = Lit("IslandEdge", Color::Hex(0xC9A26B));
    // In the edge's own units (the unit box scaled to its size).
    const engine::MeshPtr rim = MeshBuilder()
                                    .Rim({1, 1, 1}, {(kIsland.x - 2 * kCovered) / kIslandEdge.x,
                                                     (kIsland.z - 2 * kCovered) / kIslandEdge.z})
                                    .Build();
    for (float z : kIslandZ) {
        Solid(scene, world, "IslandEdge", rim, edge, {0, -0.27f, z}, {0, 0, 0}, kIslandEdge);
        Solid(scene, world, "Island", box, sand, {0, -0.2f, z}, {0, 0, 0}, kIsland);
    }
    Solid(scene, world, "Stream", plane, Lit("Water", Color::Hex(0x5DADE2)), {0, -0.3f, kStreamZ},
          {0, 0, 0}, {kGroundWidth, 1, kStreamDepth});
    const auto wood = Lit("Wood", Color::Hex(0xA47148));
    // The planks' tops lie 0.001 under the edges' tops, which cover their ends: at the
    // same height the two fought for each pixel, and thin stripes of wood showed through.
    for (int i = 0; i < 5; ++i)
        Solid(scene, world, "Plank", box, wood,
              {-0.5f + 0.25f * static_cast<float>(i), -0.241f, 0.2f}, {0, 0, 0},
              {0.2f, 0.06f, 1.3f});

    const auto bark = Lit("Bark", Color::Hex(0x8E5B3A));
    const auto leaves = Lit("Leaves", Color::Hex(0x3FA34D));
    const auto leavesLight = Lit("LeavesLight", Color::Hex(0x5CC16A));
    const auto stone = Lit("Stone", Color::Hex(0x98A3AB));
    struct Tree {
        float x, z, size;
    };
    const Tree trees[] = {{-4.1f, -3.4f, 1.0f}, {4.2f, -2.6f, 1.2f}, {-4.4f, 1.2f, 1.3f},
                          {4.3f, 2.0f, 0.9f},   {-3.9f, 4.4f, 1.1f}, {4.0f, 4.9f, 1.3f},
                          {-2.4f, 6.4f, 1.2f},  {2.2f, 6.6f, 1.0f},  {0.2f, 7.4f, 1.4f}};
    int i = 0;
    for (const Tree& t : trees) {
        SceneObject& tree = scene.CreateObject("Tree", &world.transform());
        tree.transform().SetLocalPosition({t.x, -0.3f, t.z});
        tree.transform().SetLocalScale({t.size, t.size, t.size});
        Solid(scene, tree, "Trunk", trunk, bark, {0, 0.3f, 0});
        Solid(scene, tree, "Crown", crown, (i++ % 2) ? leaves : leavesLight, {0, 0.7f, 0});
    }
    const Vector3 rocks[] = {
        {-3.5f, -0.25f, -0.6f}, {3.6f, -0.25f, 0.9f}, {3.3f, -0.25f, -4.3f}, {-3.2f, -0.25f, 6.0f}};
    for (const Vector3& r : rocks)
        Solid(scene, world, "Rock", rock, stone, r, {0, 30, 0}, {1.2f, 0.6f, 1});
    return ground;
}

}  // namespace

std::vector<LevelColors> GroundColors() {
    return {{Color::Hex(0x7DBF5A)},
            {Color::Hex(0x8CC152)},
            {Color::Hex(0x6DB36B)},
            {Color::Hex(0x9DB85A)},
            {Color::Hex(0x5FAE8A)}};
}

WorldRefs BuildWorld(engine::Scene& scene) {
    WorldRefs refs;
    SceneObject& world = scene.CreateObject("World");

    SceneObject& cameraObject = scene.CreateObject("Main Camera", &world.transform());
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(kDefaultEye);
    cameraObject.transform().LookAt(kDefaultTarget);
    refs.camera = &cameraObject.AddComponent<engine::Camera>();
    refs.camera->SetFieldOfView(kDefaultFov);
    // A window narrower than the phone shape still shows both grids from side to side.
    refs.camera->SetMinimumAspect(1080.0f / 1920.0f);
    refs.camera->SetBackgroundColor(kSky);
    auto& brain = cameraObject.AddComponent<engine::CameraBrain>();
    brain.SetDefaultBlend({engine::CameraBrain::BlendStyle::EaseInOut, kBlendSeconds});
    // The interface canvases, drawn over the camera's view (the renderer takes the main camera
    // on its own).
    cameraObject.AddComponent<engine::CanvasRenderer>().SetSprite(
        hud::kHandSprite, std::function<engine::TexturePtr()>(&FeedbackPictures::Hand));

    View(scene, world, "DefaultView", kDefaultEye, kDefaultTarget, kDefaultFov, 10,
         refs.defaultView);
    View(scene, world, "FightView", kFightEye, kFightTarget, kFightFov, 9, refs.fightView);

    engine::DirectionalLight& light = scene.GetSystem<engine::RenderSystem>().light();
    light.direction = glm::normalize(Vector3(-0.45f, -1.0f, 0.55f));
    light.color = {1.0f, 0.97f, 0.9f, 1};
    light.intensity = 0.9f;
    light.ambient = {0.44f, 0.46f, 0.52f, 1};

    refs.ground = BuildScenery(scene, world);
    BuildWinCelebration(world);
    refs.levelContainer = &scene.CreateObject("Levels", &world.transform());
    return refs;
}

}  // namespace content
