#pragma once
// Owner of the current level index, its persistence under "CurrentLevel", and the loading of
// a level from the catalogue.
//
// Saved state: "CurrentLevel" is written (as index + 1) at the moment of every counted win and
// nowhere else; a loss leaves it alone, so quitting on the game-over panel replays the level
// and quitting on the level-up panel continues with the next one.
#include <cstdint>

#include "board/Singleton.h"
#include "economy/ILevelLoadSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "flow/LevelData.h"

class LevelCompleteDetector;
class LevelDataProvider;
class LevelLoader;

class LevelManager : public Singleton<LevelManager>, public ILevelLoadSource {
  public:
    static constexpr const char* CurrentLevelKey = "CurrentLevel";
    // The highest index kept: far past any catalogue (those levels come from the random
    // rotation), and far enough below the integer's end that "index + 1" stays an integer.
    static constexpr int MaxLevelIndex = 999'999;

    engine::Event<int> LevelUpEvent;  // the win was stored; carries the next level's index
    engine::Event<float> LevelProgressUpdateEvent;
    engine::Event<> LevelFailedEvent;
    engine::Event<> LevelLoad;  // a level template has just been instantiated
    engine::Event<>& LevelLoadEvent() override { return LevelLoad; }

    // The companions on this object; taken from it on creation when the scene left them unset.
    engine::Ref<LevelLoader> _levelLoader;
    engine::Ref<LevelDataProvider> _levelDataProvider;
    engine::Ref<LevelCompleteDetector> _levelCompleteDetector;
    LevelData _levelDataTemplate;  // the catalogue record loaded last
    int32_t _currentLevelIndex = 0;

    int CurrentLevelIndex() const { return _currentLevelIndex; }

    // Replaces the level on the board by the catalogue's entry for `levelIndex`, then raises
    // LevelLoad. Changes neither the index nor the store.
    void LoadLevel(int levelIndex);
    void LoadNextLevel();
    void LoadCurrentLevel();
    int GetCurrentLevel() const { return _currentLevelIndex + 1; }  // one-based, as shown

  protected:
    void Awake() override;

  private:
    void DeleteOldLevelAssets();
    void OnLevelCompleted();
    void OnLevelProgressUpdate(float ratio);
    void OnLevelFailed();
};
