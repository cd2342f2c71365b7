/*
 * Passes one start or stop request to each effect whose reference still resolves, keeping no
 * playing state of its own.
 */
#include "ui/WinAnimPlayer.h"

void WinAnimPlayer::Play() {
    for (const engine::Ref<engine::ParticleSystem>& source : _threeSources)
        if (engine::ParticleSystem* effect = source.get()) effect->Play(true);
}

void WinAnimPlayer::Stop() {
    for (const engine::Ref<engine::ParticleSystem>& source : _threeSources)
        if (engine::ParticleSystem* effect = source.get()) effect->Stop();
}
