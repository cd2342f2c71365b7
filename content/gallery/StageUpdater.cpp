/*
 * Hands the frame time to the stored callback, if one is set.
 */
#include "content/gallery/StageUpdater.h"

#include "engine/core/Time.h"

namespace content::gallery {

void StageUpdater::Update() {
    if (_update) _update(engine::Time::deltaTime());
}

}  // namespace content::gallery
