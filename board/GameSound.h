#pragma once
// The game's sounds, as numbers for engine::Sound: each is the index of its clip in the bank
// the content builds (content/audio/GameSoundBank). Every layer of the game plays them by
// name through PlayGameSound; the feedback layer's SoundManager keeps the switches and plays
// the ones that follow hub and flow events.
#include "engine/services/Sound.h"

enum class GameSound : engine::SoundId {
    ButtonPress,  // a panel button or a toggle
    ShopPickUp,   // a shop press that lifts a ghost
    Purchase,     // coins spent
    CantBuy,      // a shop press the purse cannot pay for
    Drop,         // an item set down on a cell
    Move,         // an item moved to an empty cell
    Merge1,       // a merge into level 1
    Merge2,       // a merge into level 2, higher
    Repair,       // a ruin repaired or a fire put out
    Shield,       // items shielded
    Payout,       // one of the player's homes paid
    FightStart,
    FightEnd,
    ShotWarning,  // the 1.3 s before a strike, rising
    Strike,       // a level-0 bomb
    HeavyStrike,  // a level-1 or level-2 bomb, and a level-2 bomb's spill-over
    Fire,         // loops while a cell burns
    Win,
    Loss,
    LevelStart,
    Music,  // loops while the music switch is on
    Count
};

const char* ToString(GameSound sound);

inline engine::SoundId SoundIdOf(GameSound sound) {
    return static_cast<engine::SoundId>(sound);
}

// Starts the sound once; a second start in the same frame is dropped (engine::Sound).
inline void PlayGameSound(GameSound sound) {
    engine::Sound::Play(SoundIdOf(sound));
}
