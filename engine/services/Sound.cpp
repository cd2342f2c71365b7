/*
 * Separates what the game wants from what can be heard. Wanted loops and this frame's started
 * sounds are recorded in two bitsets even while muted, held or without a backend; the backend is
 * called only when sound is audible. Changes of switch, hold or backend then replay the wanted
 * loops from that record.
 */
#include "engine/services/Sound.h"

#include <bitset>

namespace engine {

namespace {
bool gSoundEnabled = true;
bool gHeld = false;
SoundBackend* gSound = nullptr;
std::bitset<Sound::kMaxSounds> gStarted;  // this frame
std::bitset<Sound::kMaxSounds> gLoops;    // wanted

bool Audible() {
    return gSoundEnabled && !gHeld;
}

bool Valid(SoundId id) {
    return id < Sound::kMaxSounds;
}

void ApplyLoops(bool playing) {
    if (!gSound) return;
    for (int i = 0; i < Sound::kMaxSounds; ++i)
        if (gLoops[i]) gSound->SetLooping(static_cast<SoundId>(i), playing);
}
}  // namespace

namespace {
// After a change of the switch or the hold: start or stop what the change made (in)audible.
void Apply(bool wasAudible) {
    // Compares the combined state, so flipping the switch during a hold does nothing here: it was
    // inaudible before and still is.
    if (!gSound || Audible() == wasAudible) return;
    if (Audible())
        ApplyLoops(true);
    else
        gSound->StopAll();
}
}  // namespace

void Sound::SetEnabled(bool enabled) {
    const bool was = Audible();
    gSoundEnabled = enabled;
    Apply(was);
}
bool Sound::enabled() {
    return gSoundEnabled;
}

void Sound::SetHeld(bool held) {
    const bool was = Audible();
    gHeld = held;
    Apply(was);
}
bool Sound::held() {
    return gHeld;
}

void Sound::Play(SoundId id) {
    if (!Valid(id) || gStarted[id]) return;
    // Marked before the audibility test, so a sound asked for while muted counts as started and is
    // not played later in the same frame.
    gStarted[id] = true;
    if (Audible() && gSound) gSound->Play(id);
}

void Sound::SetLooping(SoundId id, bool wanted) {
    // Repeated requests stop here, so callers may state their wish every frame.
    if (!Valid(id) || gLoops[id] == wanted) return;
    gLoops[id] = wanted;
    if (Audible() && gSound) gSound->SetLooping(id, wanted);
}
bool Sound::looping(SoundId id) {
    return Valid(id) && gLoops[id];
}

bool Sound::startedThisFrame(SoundId id) {
    return Valid(id) && gStarted[id];
}
void Sound::EndFrame() {
    gStarted.reset();
}

void Sound::SetBackend(SoundBackend* backend) {
    if (backend == gSound) return;
    // The old backend is silenced before the swap; otherwise its loops would play on with nobody
    // to stop them.
    if (gSound) gSound->StopAll();
    gSound = backend;
    if (Audible()) ApplyLoops(true);
}
SoundBackend* Sound::backend() {
    return gSound;
}

}  // namespace engine
