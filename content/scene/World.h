#pragma once
// The world around the board: the main camera with its brain, the default view and the fight
// view, the light, the ground, the scenery and the win celebration. The grids come with each
// level template.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "flow/ViewManager.h"

namespace engine {
class VirtualCamera;
class Camera;
}  // namespace engine

namespace content {

struct WorldRefs {
    engine::Camera* camera = nullptr;
    engine::VirtualCamera* defaultView = nullptr;  // priority 10
    engine::VirtualCamera* fightView = nullptr;    // 9 outside the fight, 11 during it
    engine::SceneObject* levelContainer = nullptr;
    engine::MaterialPtr ground;  // the grass around the islands; each level tints it
};

// The ground colours the levels draw from: meadow greens, a dry olive, a mossy teal.
std::vector<LevelColors> GroundColors();

WorldRefs BuildWorld(engine::Scene& scene);

}  // namespace content
