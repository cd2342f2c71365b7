/*
 * Starts the object's particle system on every enable; without one, nothing happens.
 */
#include "content/board/PlayOnShow.h"

#include "engine/render/ParticleSystem.h"

namespace content {

void PlayOnShow::OnEnable() {
    if (auto* effect = GetComponent<engine::ParticleSystem>()) effect->Play();
}

}  // namespace content
