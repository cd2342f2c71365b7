// The world around the board has no visible end: at every window shape a player meets, from a
// narrow phone to a strip across a wide monitor, each pixel at the screen's edges looks at the
// ground (or what stands on it), in the board's view and in the fight's.
#include <cmath>

#include "board/EventManager.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

struct Shape {
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

class WorldEdge : public GameScenario, public ::testing::WithParamInterface<Shape> {
  protected:
    WorldEdge() { h.platform().SetScreenSize(GetParam().width, GetParam().height); }

    // Screen points along the four edges whose ray misses the ground's plane or passes it
    // beyond the ground's rectangle.
    std::vector<engine::Vector2> PointsPastTheGround() {
        const engine::SceneObject* ground = h.scene().FindObject("Ground");
        const engine::Camera* camera = engine::Camera::main();
        std::vector<engine::Vector2> past;
        const auto* renderer = ground ? ground->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh() || !camera) {
            ADD_FAILURE() << "no ground or camera";
            return past;
        }
        // The ground's rectangle: its mesh's box, placed and scaled (never turned).
        const engine::Bounds& box = renderer->mesh()->bounds();
        const engine::Vector3 scale = ground->transform().localScale();
        const engine::Vector3 centre = ground->transform().position() + box.center * scale;
        const engine::Vector3 half = box.extents * scale;
        const float w = static_cast<float>(GetParam().width),
                    hgt = static_cast<float>(GetParam().height);
        for (int i = 0; i <= 20; ++i) {
            const float f = static_cast<float>(i) / 20;
            for (const engine::Vector2 p :
                 {engine::Vector2(f * w, 0), engine::Vector2(f * w, hgt),
                  engine::Vector2(0, f * hgt), engine::Vector2(w, f * hgt)}) {
                const engine::Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
                if (ray.direction.y >= 0) {
                    past.push_back(p);
                    continue;
                }
                const float t = (centre.y - ray.origin.y) / ray.direction.y;
                const engine::Vector3 hit = ray.origin + ray.direction * t;
                if (std::abs(hit.x - centre.x) > half.x || std::abs(hit.z - centre.z) > half.z)
                    past.push_back(p);
            }
        }
        return past;
    }
};

TEST_P(WorldEdge, EveryEdgeOfTheScreenLooksAtTheGround) {
    Settle();
    EXPECT_TRUE(PointsPastTheGround().empty()) << "the board's view";
    EventManager::Instance()->OnFightStart();
    Wait(0.8);  // the blend to the fight camera
    EXPECT_TRUE(PointsPastTheGround().empty()) << "the fight's view";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldEdge,
                         ::testing::Values(Shape{540, 960}, Shape{320, 568}, Shape{960, 432},
                                           Shape{1280, 300}, Shape{2560, 400}));

}  // namespace
}  // namespace scenario
