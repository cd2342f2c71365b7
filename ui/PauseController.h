#pragma once
// The pause. Pausing stops the game's clock (time scale 0: routines, the level's script,
// incomes, warnings and game tweens all wait), holds the sound, and shows the pause panel, which
// lies over everything and keeps presses off the board; Resume gives the clock back its scale. The
// panel offers Resume, Restart level (the game-over panel's replay), the haptics, sound and music
// switches and Quit.
//
// The panel's haptics and sound switches mirror the HUD's toggles: each is set from its HUD
// toggle whenever the panel opens, and a flip is passed on to that toggle, so the stored choice
// and its confirmation stay with UIController. The music switch has no HUD toggle: it reads
// and sets SoundManager's stored choice. Music is a part of the sound: while the sound is off
// the music switch shows off and cannot be turned on, and the stored choice comes back with
// the sound.
//
// Pausing ends the gesture under way as a cancel (a shop drag buys nothing, a carried item goes
// back to its cell, a fight under way ends): the pointer's release, wherever and whenever it
// comes, then changes nothing, so nothing on the board or in the purse moves while paused.
//
// Escape opens the pause, and quits while paused (resumes where no Quit is offered); a window that
// loses the focus pauses, so a player who switches away comes back to a game that waited.
#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Toggle;
}

class PauseController : public Singleton<PauseController> {
  public:
    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::Toggle> _hapticToggle;     // the panel's switch
    engine::Ref<engine::Toggle> _hudHapticToggle;  // the HUD's, the one that decides
    engine::Ref<engine::Toggle> _soundToggle;      // the panel's switch
    engine::Ref<engine::Toggle> _hudSoundToggle;   // the HUD's, the one that decides
    engine::Ref<engine::Toggle> _musicToggle;
    bool _pauseWhenUnfocused = true;  // off for a player that plays on unwatched (the autoplayer)
    bool _quitOffered = true;         // off where the run cannot end itself (a browser page)

    void Pause();
    void Resume();
    void RestartLevel();
    void Quit();
    bool IsPaused() const { return paused_; }

  protected:
    void Start() override;
    void Update() override;
    // The sound is process-wide: a scene that ends paused lets go of it.
    void OnDestroySpecific() override;

  private:
    void OnPanelHapticsChanged(bool isOn);
    void OnPanelSoundChanged(bool isOn);
    void OnPanelMusicChanged(bool isOn);
    void CancelGestures();
    void ShowMusicSwitch();

    bool paused_ = false;
    float resumeScale_ = 1;  // the time scale from before the pause
    bool wasFocused_ = true;
};
