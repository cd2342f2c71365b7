#pragma once
// The game's facade over the sound library: the player's sound switch, kept in the preference
// store under "IsSoundOn" (1 on, 0 off, missing counts as on), and the music switch under
// "IsMusicOn" (1 on, 0 off, missing counts as off). The scene holds one SoundManager, which
//   - plays the sounds of the hub's and the level flow's events: fight start and end, a move
//     to an empty cell, a level start (every LevelLoad), and the first win or loss of a level
//     (the outcome relay's events, not the hub's, which repeat with every later strike);
//   - keeps the fire crackle looping while any cell of the level burns;
//   - ends each frame's guard of engine::Sound after the frame's updates.
// The other moments play their sounds where they happen (PlayGameSound, board/GameSound.h).
#include "board/GameSound.h"
#include "engine/core/Component.h"

class SoundManager : public engine::Component {
  public:
    static constexpr const char* IsSoundOn = "IsSoundOn";
    static constexpr const char* IsMusicOn = "IsMusicOn";

    // Stores the choice (1 or 0), then switches the library.
    static void OnSoundStateChanged(bool isOn);
    // Switches the library without storing anything.
    static void Init(bool isOn);
    // Stores the choice (1 or 0), then starts or stops the music.
    static void OnMusicStateChanged(bool isOn);
    static bool musicOn();

    // True while some cell of the loaded level burns.
    static bool AnyCellBurning();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    static void Store(const char* key, bool isOn);
    void OnFightStart() { PlayGameSound(GameSound::FightStart); }
    void OnFightEnd() { PlayGameSound(GameSound::FightEnd); }
    void OnMove() { PlayGameSound(GameSound::Move); }
    void OnLevelLoad() { PlayGameSound(GameSound::LevelStart); }
    void OnLevelCompleted() { PlayGameSound(GameSound::Win); }
    void OnLevelFailed() { PlayGameSound(GameSound::Loss); }
};
