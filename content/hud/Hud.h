#pragma once
// The HUD laid over the board: level label and progress bar, coin counter, pause button and
// panel, haptics and sound toggles, tutorial banner and hints, the shop bar with its three
// buttons, the fight and end-fight zones, the level-up and game-over panels, and the play-area
// element that carries the drag input.
#include "board/ConsumableType.h"
#include "content/hud/PausePanel.h"
#include "content/hud/TutorialHints.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

class ConsumableUI;
class Merging;
class Shooting;
class UIController;
class ScoreGroupUIController;
class ThreatIndicator;
class DropNotice;

namespace engine {
class Button;
class Canvas;
class Toggle;
}  // namespace engine

namespace content {

struct HudRefs {
    engine::Canvas* canvas = nullptr;
    UIController* ui = nullptr;
    ScoreGroupUIController* scores = nullptr;
    Merging* merging = nullptr;
    Shooting* shooting = nullptr;
    ConsumableUI* shop[kItemTypeCount] = {};  // in the item table's order
    engine::Button* nextButton = nullptr;
    engine::Button* replayButton = nullptr;
    engine::Toggle* haptics = nullptr;
    engine::Toggle* sound = nullptr;
    engine::SceneObject* fightZone = nullptr;
    engine::SceneObject* endFightZone = nullptr;
    ThreatIndicator* threat = nullptr;  // the card over the player's side during the fight
    DropNotice* dropNotice = nullptr;   // the word on a drag that bought or moved nothing
    TutorialHints tutorial;             // the hints and their TutorialUIController
    PauseRefs pause;                    // the pause button, its panel and PauseController
};

// Builds the HUD canvas as a root object named "HUD". `ghosts` are the shop's drag models, in
// the item table's order. Call inside the main scene's build, so that every part wakes together.
// Without vibration among the `offers` the haptics toggle is hidden (and BuildPause's panel
// follows the offers too).
HudRefs BuildHud(engine::Scene& scene, const engine::Template* const ghosts[kItemTypeCount],
                 const DeviceOffers& offers = {});

// The drag offsets of the shop and of the play area, in screen pixels: the rays the game
// casts for a drop run through the pointer itself (the offset cancels the lift), and the
// dragged model hangs a little below the pointer.
inline constexpr float kShopOffsetY = -100;
inline constexpr float kMergeOffsetY = -50;

}  // namespace content
