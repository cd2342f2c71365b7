#include "engine/services/Sound.h"

#include <bitset>

namespace engine {

namespace {
bool gEnabled = true;
SoundBackend* gBackend = nullptr;
std::bitset<Sound::kMaxSounds> gStarted;  // this frame
std::bitset<Sound::kMaxSounds> gLoops;    // wanted

bool Valid(SoundId id) {
    return id < Sound::kMaxSounds;
}

void ApplyLoops(bool playing) {
    if (!gBackend) return;
    for (int i = 0; i < Sound::kMaxSounds; ++i)
        if (gLoops[i]) gBackend->SetLooping(static_cast<SoundId>(i), playing);
}
}  // namespace

void Sound::SetEnabled(bool enabled) {
    if (enabled == gEnabled) return;
    gEnabled = enabled;
    if (!gBackend) return;
    if (enabled)
        ApplyLoops(true);
    else
        gBackend->StopAll();
}
bool Sound::enabled() {
    return gEnabled;
}

void Sound::Play(SoundId id) {
    if (!Valid(id) || gStarted[id]) return;
    gStarted[id] = true;
    if (gEnabled && gBackend) gBackend->Play(id);
}

void Sound::SetLooping(SoundId id, bool wanted) {
    if (!Valid(id) || gLoops[id] == wanted) return;
    gLoops[id] = wanted;
    if (gEnabled && gBackend) gBackend->SetLooping(id, wanted);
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
    if (gBackend) gBackend->StopAll();
    gBackend = backend;
    if (gEnabled) ApplyLoops(true);
}
SoundBackend* Sound::backend() {
    return gBackend;
}

}  // namespace engine
