/*
 * Decides which sound requests reach the backend. The wanted loops, the switch and the hold are
 * kept here and not in the backend, so loops can be restored after a silence or on a new backend.
 * Each setter notes whether sound was audible before its change and lets Apply act on the
 * difference.
 */
#include "engine/services/Sound.h"

#include <bitset>

namespace engine {

namespace {
bool gEnabled = true;
bool gHeld = false;
SoundBackend* gBackend = nullptr;
std::bitset<Sound::kMaxSounds> gStarted;  // this frame
std::bitset<Sound::kMaxSounds> gLoops;    // wanted

bool Audible() {
    return gEnabled && !gHeld;
}

bool Valid(SoundId id) {
    return id < Sound::kMaxSounds;
}

void ApplyLoops(bool playing) {
    if (!gBackend) return;
    for (int i = 0; i < Sound::kMaxSounds; ++i)
        if (gLoops[i]) gBackend->SetLooping(static_cast<SoundId>(i), playing);
}
}  // namespace

namespace {
// After a change of the switch or the hold: start or stop what the change made (in)audible.
void Apply(bool wasAudible) {
    // Holding while the switch is off leaves Audible() false before and after, so the backend gets
    // no call.
    if (!gBackend || Audible() == wasAudible) return;
    if (Audible())
        ApplyLoops(true);
    else
        gBackend->StopAll();
}
}  // namespace

void Sound::SetEnabled(bool enabled) {
    const bool was = Audible();
    gEnabled = enabled;
    Apply(was);
}
bool Sound::enabled() {
    return gEnabled;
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
    // Marked even when nothing is audible, so startedThisFrame reports the request and not what
    // was heard.
    gStarted[id] = true;
    if (Audible() && gBackend) gBackend->Play(id);
}

void Sound::SetLooping(SoundId id, bool wanted) {
    if (!Valid(id) || gLoops[id] == wanted) return;
    gLoops[id] = wanted;
    if (Audible() && gBackend) gBackend->SetLooping(id, wanted);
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
    if (backend == gBackend) return;
    // The old backend is silenced while it is still attached; gLoops is left alone, so the new one
    // can take over the loops.
    if (gBackend) gBackend->StopAll();
    gBackend = backend;
    if (Audible()) ApplyLoops(true);
}
SoundBackend* Sound::backend() {
    return gBackend;
}

}  // namespace engine
