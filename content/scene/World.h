#pragma once
// The world around the board: the main camera with its brain, the default view and the fight
// view, the light, the ground and the scenery. The grids come with each level template.
#include "engine/core/Scene.h"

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
};

WorldRefs BuildWorld(engine::Scene& scene);

}  // namespace content
