#pragma once
// The main scene: every service of the game, the world with its cameras, the HUD, the level
// catalogue and the shop's ghost models. The level itself is loaded by GameManager on its
// first frame.
#include <vector>

#include "content/hud/Hud.h"
#include "content/scene/World.h"
#include "engine/core/Scene.h"

class CameraController;
class Controller;
class GameManager;
class LevelDataProvider;
class LevelManager;
class PlayerController;
class PriceManager;
class RadarManager;

namespace content {

struct MainScene {
    WorldRefs world;
    HudRefs hud;
    std::vector<const engine::Template*> catalogue;
    PlayerController* player = nullptr;
    Controller* opponent = nullptr;
    PriceManager* prices = nullptr;
    GameManager* game = nullptr;
    LevelManager* levels = nullptr;
    LevelDataProvider* provider = nullptr;
    CameraController* cameraController = nullptr;
    RadarManager* radar = nullptr;  // its target and player are unassigned: it stays hidden
};

// Builds the main scene into `scene`. The preference store must be in place: the level index
// and the haptics choice are read while the scene is created. `offers`: the controls the device
// has a use for (BuildHud).
MainScene BuildMainScene(engine::Scene& scene, const DeviceOffers& offers = {});

}  // namespace content
