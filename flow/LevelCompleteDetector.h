#pragma once
// The outcome relay: passes the hub's Win and Loss on, but only while the game is started, so
// that only the first outcome of a level counts and an outcome before the first press none.
#include "board/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class GameManager;

class LevelCompleteDetector : public Singleton<LevelCompleteDetector> {
  public:
    engine::Event<float> LevelProgressUpdateEvent;  // progress of the level, 0..1
    engine::Event<> LevelCompletedEvent;
    engine::Event<> LevelFailedEvent;

    // Its IsGameStarted gates the relay; set on the scene. Without one nothing is relayed.
    engine::Ref<GameManager> _gameManager;

    // Editor test operations: raise the events without looking at the game's state.
    void TestFailEvent();
    void TestCompleteEvent();
    void TestProgressEvent();  // 0.5

  protected:
    void Awake() override;

  private:
    void OnLevelComplete();
    void OnLevelFailed();
    bool GameStarted() const;
};
