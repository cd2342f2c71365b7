#pragma once
// The game driver: loads the stored level on the first frame, counts the game as started on
// the first press after frame 30, turns the relayed outcomes into the level-up and game-over
// panels, and starts the next level or the replay at once from the panels' buttons.
//
//   state                      IsGameStarted  entered by                 left by
//   waiting for the first press    false      first frame                press after frame 30
//   playing                        true       OnGameStart                Win / Loss
//   level won                      false      OnLevelUp (panel)          next-level button
//   level lost                     false      OnGameOver (panel)         replay button
//
// The board is not frozen by the flag: the player acts in every state, and the opponent from
// the first start on (it waits for it, then stops on its own flag once the level is decided).
#include "board/IGameStart.h"
#include "board/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ServiceSlot.h"
#include "flow/IGameHud.h"

class LevelManager;

class GameManager : public Singleton<GameManager>, public IGameStart {
  public:
    // Each carries the zero-based index of the level concerned.
    engine::Event<int> LevelStartEvent;
    engine::Event<int> LevelFailEvent;
    engine::Event<int> LevelRestartEvent;
    engine::Event<int> LevelCompletedEvent;

    engine::ServiceRef<IGameHud> _uiController;  // looked up on the first frame
    engine::Ref<LevelManager> _levelManager;     // looked up on the first frame

    // The frame counter must pass this before a held pointer starts the game, so that a
    // press carried over from the launch does not start it at once.
    static constexpr unsigned kFirstPressFrame = 30;
    static constexpr int kTargetFrameRate = 60;

    bool IsGameStarted() const override { return _isGameStarted; }

  protected:
    void Start() override;
    // The first-press check; the component switches itself off once it fired.
    void Update() override;

  private:
    void OnLoadNextLevel();
    void OnReplay();
    void OnLevelProgressUpdate(float completeRatio);
    void OnLevelUp(int nextLevelIndex);
    void OnGameOver();
    void OnGameStart();
    int CurrentIndex() const;

    bool _isGameStarted = false;
};
