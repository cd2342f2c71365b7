#include "content/scene/MainScene.h"

#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/ItemTypes.h"
#include "content/board/BoardModels.h"
#include "content/board/BoardTemplates.h"
#include "content/board/ItemContent.h"
#include "content/hud/RadarIndicator.h"
#include "content/levels/LevelCatalogue.h"
#include "economy/PlayerController.h"
#include "economy/PriceManager.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "feedback/AnalyticsManager.h"
#include "feedback/KettleAnalyticsHandler.h"
#include "feedback/RetentionAnalytics.h"
#include "feedback/SoundManager.h"
#include "feedback/VibrationManager.h"
#include "flow/CameraController.h"
#include "flow/GameManager.h"
#include "flow/LevelCompleteDetector.h"
#include "flow/LevelDataProvider.h"
#include "flow/LevelLoader.h"
#include "flow/LevelManager.h"

namespace content {
namespace {

using engine::SceneObject;

// What the shop lifts out of a button: the item's level-0 model and nothing else. The shop's
// cell ray looks 100 pixels above the ghost's place on the ground, about one row of cells
// further on; the model sits that much further, so that it hovers over the cell it will go to.
constexpr float kGhostLead = 1.1f;  // world units along +z

const engine::Template* Ghost(engine::Scene& scene, const char* name,
                              SceneObject& (*model)(SceneObject&, int, bool)) {
    return &scene.RegisterTemplate(name, [model](SceneObject& root) {
        model(root, 0, true).transform().SetLocalPosition({0, 0, kGhostLead});
    });
}

}  // namespace

MainScene BuildMainScene(engine::Scene& scene, const DeviceOffers& offers) {
    MainScene m;
    const BoardTemplates board = RegisterBoardTemplates(scene);
    const engine::Template* ghosts[kItemTypeCount] = {};
    for (size_t i = 0; i < kItemContent.size(); ++i)
        ghosts[i] = Ghost(scene, (std::string("Ghost") + kItemTypes[i].name).c_str(),
                          kItemContent[i].model);

    // One build, so that every service is in the scene before any of them wakes and looks
    // the others up.
    scene.Build("Game", [&](SceneObject& root) {
        engine::Transform* r = &root.transform();
        SceneObject& services = scene.CreateObject("Services", r);
        services.AddComponent<EventManager>();
        m.prices = &services.AddComponent<PriceManager>();
        services.AddComponent<VibrationManager>();
        services.AddComponent<SoundManager>();

        auto& controllers = scene.CreateObject("Controllers", r).AddComponent<Controllers>();
        m.player = &scene.CreateObject("Player", r).AddComponent<PlayerController>();
        m.opponent = &scene.CreateObject("Opponent", r).AddComponent<Controller>();
        controllers._player = m.player;
        controllers._opponent = m.opponent;

        m.world = BuildWorld(scene);
        // The levels tint the world's ground, so they are registered once it exists.
        m.catalogue = RegisterLevelCatalogue(scene, board, {m.world.ground, GroundColors()});
        m.cameraController = &services.AddComponent<CameraController>();
        m.cameraController->_fightCamera = m.world.fightView;

        SceneObject& flow = scene.CreateObject("LevelManager", r);
        auto& loader = flow.AddComponent<LevelLoader>();
        loader._levelContainer = m.world.levelContainer;
        m.provider = &flow.AddComponent<LevelDataProvider>();
        for (const engine::Template* level : m.catalogue) m.provider->_levelData.push_back({level});
        auto& detector = flow.AddComponent<LevelCompleteDetector>();
        m.levels = &flow.AddComponent<LevelManager>();
        m.game = &scene.CreateObject("GameManager", r).AddComponent<GameManager>();
        detector._gameManager = m.game;

        // The level analytics (to the backend the application installs) and the return days.
        SceneObject& analytics = scene.CreateObject("Analytics", r);
        analytics.AddComponent<TarnGames::AnalyticsManager>()._gameManager = m.game;
        analytics.AddComponent<KettleAnalyticsHandler>();
        analytics.AddComponent<RetentionAnalytics>();

        m.hud = BuildHud(scene, ghosts, offers);
        m.radar = &BuildRadarIndicator(m.hud.canvas->gameObject());
    });
    return m;
}

}  // namespace content
