/*
 * Builds a playable scene in one constructor call and keeps pointers to the parts that tests drive
 * or inspect. The constructor fills the preferences, registers the level templates and then builds
 * the root, during which Fill creates the services, the level flow, the HUD and the player and
 * wires them to each other. Tests then step the harness and read the outcome through the pointers
 * or through LoadedEntry. That order matters, because Fill copies the template list into the
 * provider.
 */
#pragma once
// A small main scene for the flow, purse and HUD tests: the services, the HUD's state objects
// on stand-in texts and toggles, and a catalogue of marker levels. The full scene lives in
// content/ and is exercised by the scenario tests.
#include <functional>
#include <string>
#include <vector>

#include "board/Controllers.h"
#include "board/EventManager.h"
#include "economy/ConsumableUI.h"
#include "economy/PlayerController.h"
#include "economy/PriceManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "feedback/VibrationManager.h"
#include "flow/GameManager.h"
#include "flow/LevelCompleteDetector.h"
#include "flow/LevelDataProvider.h"
#include "flow/LevelLoader.h"
#include "flow/LevelManager.h"
#include "tests/support/Harness.h"
#include "ui/LevelProgressController.h"
#include "ui/LevelText.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreUIController.h"
#include "ui/UIController.h"

namespace minigame {

// Marks a loaded level with its catalogue entry.
struct LevelMarker : engine::Component {
    // Stays -1 until the template's callback sets it; LoadedEntry returns the same value when it
    // finds no marker.
    int entry = -1;
};

// Makes a callback for the constructor's stored parameter. The index is captured by value because
// the callback runs after this function has returned.
inline std::function<void(engine::PreferenceStore&)> StoredLevel(int index) {
    return [index](engine::PreferenceStore& p) { p.SetInt("CurrentLevel", index); };
}

// The scene inside h holds the objects, and the raw pointers here only observe them. A pointer
// must not be used once its object has been destroyed, and none outlives the harness.
struct MiniGame {
    engine::testing::Harness h;
    std::vector<const engine::Template*> levels;
    EventManager* events = nullptr;
    PlayerController* player = nullptr;
    PriceManager* prices = nullptr;
    LevelManager* levelManager = nullptr;
    LevelDataProvider* provider = nullptr;
    LevelCompleteDetector* detector = nullptr;
    GameManager* game = nullptr;
    UIController* ui = nullptr;
    engine::SceneObject* container = nullptr;
    engine::Text* levelLabel = nullptr;
    engine::Text* coins = nullptr;
    engine::Slider* slider = nullptr;
    engine::Toggle* haptics = nullptr;
    engine::Toggle* sound = nullptr;
    // Indexed in the order of the types array in Fill: 0 is Home, 1 is Bomb, 2 is Tools.
    ConsumableUI* shop[3] = {};

    // Builds the scene; `entries` marker levels make the catalogue; `stored` fills the
    // preference store before the scene is created. Nothing runs yet.
    explicit MiniGame(int entries = 4,
                      const std::function<void(engine::PreferenceStore&)>& stored = {}) {
        engine::Scene& s = h.scene();
        if (stored) stored(h.prefs());
        // Each callback captures its own copy of i, since it runs when a level is instantiated,
        // long after the loop variable is gone. Level 2 therefore always marks itself with entry
        // 2.
        for (int i = 0; i < entries; ++i)
            levels.push_back(&s.RegisterTemplate(
                "Level" + std::to_string(i),
                [i](engine::SceneObject& root) { root.AddComponent<LevelMarker>().entry = i; }));
        s.Build("Main", [&](engine::SceneObject& root) { Fill(root); });
    }

    // Every object made here hangs below root, directly or through the HUD, so the scene is one
    // tree. Wiring may refer to parts created later in the function, as long as it is finished
    // before the build ends.
    void Fill(engine::SceneObject& root) {
        engine::Scene& s = h.scene();
        engine::Transform* r = &root.transform();
        events = &s.CreateObject("Events", r).AddComponent<EventManager>();
        prices = &s.CreateObject("Prices", r).AddComponent<PriceManager>();
        s.CreateObject("Vibration", r).AddComponent<VibrationManager>();

        engine::SceneObject& flow = s.CreateObject("Flow", r);
        container = &s.CreateObject("Levels", r);
        auto& loader = flow.AddComponent<LevelLoader>();
        loader._levelContainer = container;
        provider = &flow.AddComponent<LevelDataProvider>();
        // Entries go in with the order of registration, so a catalogue index equals the entry
        // number on the level's marker. With no entries the catalogue stays empty.
        for (const engine::Template* t : levels) provider->_levelData.push_back({t});
        detector = &flow.AddComponent<LevelCompleteDetector>();
        levelManager = &flow.AddComponent<LevelManager>();
        game = &s.CreateObject("Game", r).AddComponent<GameManager>();
        // Set here and not beside the detector's creation because the GameManager did not exist at
        // that point.
        detector->_gameManager = game;

        engine::SceneObject& hud = s.CreateObject("HUD", r);
        auto& scores =
            s.CreateObject("Scores", &hud.transform()).AddComponent<ScoreGroupUIController>();
        engine::SceneObject& coinObject = s.CreateObject("Coins", &scores.transform());
        auto& counter = coinObject.AddComponent<ScoreUIController>();
        coins = &coinObject.AddComponent<engine::Text>();
        // The counter and the coins pointer share one text, so a test reads exactly what the
        // counter writes.
        counter._scoreText = coins;
        scores._scoreUIControllers.emplace_back(&counter);

        ui = &hud.AddComponent<UIController>();
        engine::SceneObject& label = s.CreateObject("Level", &hud.transform());
        levelLabel = &label.AddComponent<engine::Text>();
        auto& levelText = label.AddComponent<LevelText>();
        levelText._levelText = levelLabel;
        ui->_levelText = &levelText;
        engine::SceneObject& bar = s.CreateObject("Progress", &hud.transform());
        slider = &bar.AddComponent<engine::Slider>();
        auto& progress = bar.AddComponent<LevelProgressController>();
        progress._levelSlider = slider;
        auto& handler = bar.AddComponent<MainPlayerProgressHandler>();
        handler._defaultProgressController = &progress;
        ui->_levelProgressController = &handler;
        ui->_levelUpPanel = &Hidden("LevelUp", hud);
        ui->_gameOverPanel = &Hidden("GameOver", hud);
        ui->_tutorialPanel = &Hidden("Tutorial", hud);
        ui->_fight = &Hidden("Fight", hud);
        ui->_endFight = &Hidden("EndFight", hud);
        ui->_hapticOn = &s.CreateObject("HapticOn", &hud.transform());
        ui->_hapticOff = &s.CreateObject("HapticOff", &hud.transform());
        haptics = &s.CreateObject("Haptics", &hud.transform()).AddComponent<engine::Toggle>();
        ui->_hapticBtn = haptics;
        ui->_soundOn = &s.CreateObject("SoundOn", &hud.transform());
        ui->_soundOff = &s.CreateObject("SoundOff", &hud.transform());
        sound = &s.CreateObject("Sound", &hud.transform()).AddComponent<engine::Toggle>();
        ui->_soundBtn = sound;
        engine::SceneObject& bar2 = s.CreateObject("Shop", &hud.transform());
        ui->_creatingButtons = &bar2;
        // The order must match the assignments of _homeUI, _bombUI and _toolsUI after the loop,
        // which pick the buttons by position.
        const ConsumableType types[] = {ConsumableType::Home, ConsumableType::Bomb,
                                        ConsumableType::Tools};
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& b =
                s.CreateObject("Button" + std::to_string(i), &bar2.transform());
            shop[i] = &b.AddComponent<ConsumableUI>();
            shop[i]->_type = types[i];
            shop[i]->text = &b.AddComponent<engine::Text>();
            // Each button gets its own Dim object as a child, inactive at the start like the HUD
            // panels.
            shop[i]->_inactiveBG = &Hidden("Dim", b);
        }
        ui->_homeUI = shop[0];
        ui->_bombUI = shop[1];
        ui->_toolsUI = shop[2];

        auto& controllers = s.CreateObject("Controllers", r).AddComponent<Controllers>();
        player = &s.CreateObject("Player", r).AddComponent<PlayerController>();
        controllers._player = player;
    }

    // Creates a child that starts inactive, so a test that finds it active knows that something
    // switched it on.
    engine::SceneObject& Hidden(const std::string& name, engine::SceneObject& parent) {
        engine::SceneObject& o = h.scene().CreateObject(name, &parent.transform());
        o.SetActive(false);
        return o;
    }

    // The catalogue entry on the board, or -1 (the level being unloaded is skipped).
    int LoadedEntry() const {
        // Goes through the children in order and returns the first live marker. During a swap from
        // entry 0 to entry 1 both may be children, but the old one has its destruction requested,
        // so the answer is 1.
        for (const auto& child : container->children())
            if (!child->isDestroyRequested())
                if (auto* m = child->GetComponent<LevelMarker>()) return m->entry;
        return -1;
    }
    // Counts every child, including a level whose destruction is requested but not yet carried
    // out, so it can be higher than the number of levels in play.
    size_t LevelsUnderContainer() const { return container->children().size(); }

    // Runs to the first frame past the first-press threshold with the pointer held.
    void StartByPress() {
        while (h.frame() < GameManager::kFirstPressFrame) h.Step();
        // The point is the centre of the 540 x 960 window. No frames are stepped beforehand if the
        // threshold has already been reached.
        h.Press({270, 480});
        h.Release({270, 480});
    }
};

}  // namespace minigame
