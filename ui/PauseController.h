#pragma once
// The pause. Pausing stops the game's clock (time scale 0: routines, the level's script,
// incomes, warnings and game tweens all wait), holds the sound, and shows the pause panel, which lies over
// everything and keeps presses off the board; Resume gives the clock back its scale. The panel
// offers Resume, Restart level (the game-over panel's replay), the vibration and sound switches
// and Quit.
//
// Escape opens the pause, and quits while paused; a window that loses the focus pauses, so a
// player who switches away comes back to a game that waited.
#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class PauseController : public Singleton<PauseController> {
  public:
    engine::Ref<engine::SceneObject> _panel;
    bool _pauseWhenUnfocused = true;  // off for windows that share a desktop with others (tests)

    void Pause();
    void Resume();
    void RestartLevel();
    void Quit();
    bool IsPaused() const { return paused_; }

  protected:
    void Update() override;
    // The sound is process-wide: a scene that ends paused lets go of it.
    void OnDestroySpecific() override;

  private:
    bool paused_ = false;
    float resumeScale_ = 1;  // the time scale from before the pause
    bool wasFocused_ = true;
};
