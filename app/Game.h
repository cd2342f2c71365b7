#pragma once
// What the executable plays, the game or the kit gallery: builds the scene and tells the
// automation runner its targets and dump fields.
#include <functional>
#include <memory>
#include <string>

#include "content/hud/DeviceOffers.h"
#include "engine/core/Scene.h"
#include "engine/platform/Automation.h"
#include "engine/services/SoundBackend.h"

namespace gridsiege {

// `offers`: the controls the device has a use for (no Quit in a browser page, no vibration
// switch where the browser cannot vibrate).
void BuildGame(engine::Scene& scene, engine::automation::Runner& runner,
               const content::DeviceOffers& offers = {});

// The kit gallery in place of the game: its list, or the stage named `stage` when not empty.
// `quit` is what Escape on the list does.
void BuildGallery(engine::Scene& scene, engine::automation::Runner& runner,
                  const std::string& stage, std::function<void()> quit);
// Empty when `stage` is empty or names a stage of the gallery; otherwise the message, which
// lists the stages.
std::string CheckGalleryStage(const std::string& stage);
// Where the run's sounds go: headless runs record them (the state dump lists them), a window
// plays them through the audio device (silent without one), `mute` sends them nowhere (none).
// Create it after the platform, so that the device closes before the platform's SDL does.
std::unique_ptr<engine::SoundBackend> CreateSoundBackend(bool headless, bool mute);

}  // namespace gridsiege
