/*
 * Ties the level index to the store and the board. Awake reads the index and subscribes to the
 * detector, whose outcomes are passed on through this object's own events. A win stores the next
 * index but leaves the one in memory alone; LoadNextLevel advances it when the next level is
 * wanted.
 */
#include "flow/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "flow/LevelCompleteDetector.h"
#include "flow/LevelDataProvider.h"
#include "flow/LevelLoader.h"

void LevelManager::Awake() {
    Singleton<LevelManager>::Awake();
    if (!_levelLoader) _levelLoader = GetComponent<LevelLoader>();
    if (!_levelDataProvider) _levelDataProvider = GetComponent<LevelDataProvider>();
    if (!_levelCompleteDetector) _levelCompleteDetector = GetComponent<LevelCompleteDetector>();

    // Without a detector levels still load, but no outcome arrives and no win is stored.
    if (LevelCompleteDetector* detector = _levelCompleteDetector.get()) {
        detector->LevelCompletedEvent.Add(this, &LevelManager::OnLevelCompleted);
        detector->LevelProgressUpdateEvent.Add(this, &LevelManager::OnLevelProgressUpdate);
        detector->LevelFailedEvent.Add(this, &LevelManager::OnLevelFailed);
    }
    _currentLevelIndex = engine::PreferenceStore::Current().GetInt(CurrentLevelKey, 0);
    if (_currentLevelIndex < 0) {
        // Only a hand-edited or damaged store holds one; play from the first level.
        engine::WarnCoercedPreference(CurrentLevelKey, std::to_string(_currentLevelIndex),
                                      "before the first level", "starting from level 1");
        // Only the field is corrected here; the next counted win overwrites the stored value.
        _currentLevelIndex = 0;
    } else if (_currentLevelIndex > MaxLevelIndex) {
        engine::WarnCoercedPreference(
            CurrentLevelKey, std::to_string(_currentLevelIndex), "past the last level",
            "playing level " + std::to_string(MaxLevelIndex + 1) + " from the random rotation");
        _currentLevelIndex = MaxLevelIndex;
    }
}

// The old level must go first: the loader destroys the first child not yet marked, which in an
// empty container would be the level just created. LevelLoad is raised even when the entry has no
// template.
void LevelManager::LoadLevel(int levelIndex) {
    DeleteOldLevelAssets();
    _levelDataTemplate =
        _levelDataProvider ? _levelDataProvider->GetLevelData(levelIndex) : LevelData{};
    if (_levelLoader) _levelLoader->LoadLevel(_levelDataTemplate.levelTemplate);
    LevelLoad.Raise();
}

void LevelManager::LoadNextLevel() {
    // At MaxLevelIndex the index stays put and that level is loaded again.
    if (_currentLevelIndex < MaxLevelIndex) ++_currentLevelIndex;
    LoadLevel(_currentLevelIndex);
}

// Asks the catalogue anew, so past its end a replay draws another random entry.
void LevelManager::LoadCurrentLevel() {
    LoadLevel(_currentLevelIndex);
}

void LevelManager::DeleteOldLevelAssets() {
    if (_levelLoader) _levelLoader->UnloadCurrentLevel();
}

void LevelManager::OnLevelCompleted() {
    // Winning at index 4 stores and announces 5 while _currentLevelIndex stays 4, so LoadNextLevel
    // then arrives at the same 5.
    const int next = std::min(_currentLevelIndex + 1, MaxLevelIndex);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(CurrentLevelKey, next);
    try {
        prefs.Save();
    } catch (const engine::PreferenceStoreError& e) {
        // The value stays in memory and goes out with the next save (at the latest on exit);
        // the win itself must not be lost to a full disk.
        engine::Log::Warning(e.what());
    }
    LevelUpEvent.Raise(next);
}

void LevelManager::OnLevelProgressUpdate(float ratio) {
    LevelProgressUpdateEvent.Raise(ratio);
}

void LevelManager::OnLevelFailed() {
    LevelFailedEvent.Raise();
}
