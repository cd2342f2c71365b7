/*
 * Connects game events and the player's switches to engine::Sound. Awake restores the music loop
 * and subscribes to whichever event sources exist, LateUpdate refreshes the fire loop every frame,
 * and OnDestroy stops both loops. The static switches need no instance: they write the preference
 * and then set the library.
 */
#include "feedback/SoundManager.h"

#include "board/Cell.h"
#include "board/EventManager.h"
#include "board/LevelGrids.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/services/Sound.h"
#include "flow/LevelCompleteDetector.h"
#include "flow/LevelManager.h"

void SoundManager::Store(const char* key, bool isOn) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(key, isOn ? 1 : 0);
    try {
        // Saved on every switch, so the choice does not depend on a later save.
        prefs.Save();
    } catch (const engine::PreferenceStoreError& e) {
        engine::Log::Warning(e.what());  // kept in memory; written with the next save
    }
}

void SoundManager::OnSoundStateChanged(bool isOn) {
    Store(IsSoundOn, isOn);
    Init(isOn);
}

void SoundManager::Init(bool isOn) {
    engine::Sound::SetEnabled(isOn);
}

void SoundManager::OnMusicStateChanged(bool isOn) {
    Store(IsMusicOn, isOn);
    engine::Sound::SetLooping(SoundIdOf(GameSound::Music), isOn);
}

bool SoundManager::musicOn() {
    return engine::Sound::looping(SoundIdOf(GameSound::Music));
}

bool SoundManager::AnyCellBurning() {
    const LevelGrids* grids = LevelGrids::Instance();
    // No level grids means nothing burns, so the fire loop goes quiet.
    if (!grids) return false;
    // Both sides count, empty slots are skipped, and the first burning cell settles it.
    for (const auto* side : {&grids->playerGrid, &grids->opponentGrid})
        for (const engine::Ref<Cell>& cell : *side)
            if (cell && cell->_isFired) return true;
    return false;
}

void SoundManager::Awake() {
    // Any value but 1 counts as off for the music, as for the other switches.
    engine::Sound::SetLooping(SoundIdOf(GameSound::Music),
                              engine::PreferenceStore::Current().GetInt(IsMusicOn, 0) == 1);
    // Each source must already exist at this point; an absent one is skipped and its sounds are
    // not played.
    if (EventManager* hub = EventManager::Instance()) {
        hub->FightStart.Add(this, &SoundManager::OnFightStart);
        hub->FightEnd.Add(this, &SoundManager::OnFightEnd);
        hub->MoveConsumable.Add(this, &SoundManager::OnMove);
    }
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelLoad.Add(this, &SoundManager::OnLevelLoad);
    if (LevelCompleteDetector* outcome = LevelCompleteDetector::Instance()) {
        outcome->LevelCompletedEvent.Add(this, &SoundManager::OnLevelCompleted);
        outcome->LevelFailedEvent.Add(this, &SoundManager::OnLevelFailed);
    }
}

void SoundManager::OnDestroy() {
    // The loops are the scene's: they end with it.
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), false);
    // Only the loop stops; the stored music choice stays, and the next Awake starts from it.
    engine::Sound::SetLooping(SoundIdOf(GameSound::Music), false);
}

void SoundManager::LateUpdate() {
    // Polled instead of tracked through events, so the crackle follows however a cell catches
    // fire, goes out or disappears.
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), AnyCellBurning());
    engine::Sound::EndFrame();
}
