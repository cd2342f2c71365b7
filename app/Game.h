#pragma once
// What the executable plays: builds the scene and tells the automation runner the game's
// targets and dump fields.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/Automation.h"
#include "engine/services/SoundBackend.h"

namespace gridsiege {

void BuildGame(engine::Scene& scene, engine::automation::Runner& runner);

// Where the run's sounds go: headless runs record them (the state dump lists them), a window
// plays them through the audio device (silent without one), `mute` sends them nowhere (none).
// Create it after the platform, so that the device closes before the platform's SDL does.
std::unique_ptr<engine::SoundBackend> CreateSoundBackend(bool headless, bool mute);

}  // namespace gridsiege
