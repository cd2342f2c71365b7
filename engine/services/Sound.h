#pragma once
// The sound library's facade: a global on/off switch, one-shot sounds with a per-frame guard,
// and loops that play while they are wanted. While the switch is off nothing reaches the
// backend; switching it back on resumes the loops still wanted. Without a backend sounds go
// nowhere. Holding (SetHeld) silences it the same way without touching the switch. Main thread
// only.
//
// The per-frame guard: a sound started once in a frame is not started again until EndFrame
// (several homes paying in one frame make one payout, not a louder one). The game calls
// EndFrame once per frame, after its updates.
#include "engine/services/SoundBackend.h"

namespace engine {

class Sound {
  public:
    static constexpr int kMaxSounds = 64;  // ids are 0 .. kMaxSounds - 1; others are ignored

    static void SetEnabled(bool enabled);
    static bool enabled();
    // Held (a paused game): nothing plays and the loops wait, whatever the switch says; letting
    // go resumes the loops still wanted when the switch is on. The switch itself is untouched,
    // so the player may flip it meanwhile.
    static void SetHeld(bool held);
    static bool held();

    static void Play(SoundId id);
    static void SetLooping(SoundId id, bool wanted);
    static bool looping(SoundId id);  // wanted, whether or not the switch lets it play
    static bool startedThisFrame(SoundId id);
    static void EndFrame();

    // The backend is not owned and must outlive its use; nullptr detaches it. A new backend
    // starts the loops that are wanted.
    static void SetBackend(SoundBackend* backend);
    static SoundBackend* backend();
};

}  // namespace engine
