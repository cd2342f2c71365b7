#pragma once
// The pause button in the HUD's top row and the pause panel it opens (see PauseController):
// Resume, Restart level, a row of switches, Quit.
#include "content/hud/DeviceOffers.h"
#include "engine/core/SceneObject.h"

class PauseController;
class UIController;

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace content {

struct PauseRefs {
    PauseController* controller = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* quitButton = nullptr;  // none where no Quit is offered
    engine::Toggle* haptics = nullptr;     // the panel's switches
    engine::Toggle* sound = nullptr;
    engine::Toggle* music = nullptr;
};

// The pause button, in the top row's `slot` (TopRowSlot) beside the sound toggle; built with the
// top row, so that the level-up and game-over panels lie over it.
engine::Button& BuildPauseButton(engine::SceneObject& hud, int slot);
// The panel, over everything built before it, and the controller; `pauseButton` opens it.
// `hudHaptics` and `hudSound` are the HUD's toggles the panel's switches mirror. Without Quit
// among the `offers` (a browser page, which cannot close itself) the panel has none, its card is
// that much shorter, and Escape on the panel resumes; without vibration its switch is hidden and
// the card closes up over its row.
PauseRefs BuildPause(engine::SceneObject& hud, engine::Button& pauseButton,
                     engine::Toggle& hudHaptics, engine::Toggle& hudSound,
                     const DeviceOffers& offers = {});

}  // namespace content
