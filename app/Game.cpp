#include "app/Game.h"

#include "content/audio/GameSoundBank.h"
#include "content/automation/GameAutomation.h"
#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryAutomation.h"
#include "content/gallery/GalleryScene.h"
#include "content/gallery/StageList.h"
#include "content/scene/MainScene.h"
#include "engine/services/Haptics.h"
#include "engine/services/RecordingSound.h"
#if defined(__EMSCRIPTEN__)
#include "engine/services/WebAudioSound.h"
#include "engine/services/WebVibrationHaptics.h"
#else
#include "engine/services/SdlMixerSound.h"
#include "engine/services/SdlRumbleHaptics.h"
#endif

namespace gridsiege {

void BuildGame(engine::Scene& scene, engine::automation::Runner& runner,
               const content::DeviceOffers& offers) {
#if !defined(__EMSCRIPTEN__)
    // Pulses rumble a connected game controller; without one they go nowhere. The backend
    // outlives every scene of the run.
    static engine::SdlRumbleHaptics rumble;
    if (!engine::Haptics::backend()) engine::Haptics::SetBackend(&rumble);
#else
    // Pulses vibrate the phone where the browser can (the page is the run: it lives as long).
    static engine::WebVibrationHaptics vibration;
    if (!engine::Haptics::backend()) engine::Haptics::SetBackend(&vibration);
#endif

    // The scene's services keep pointers into this description for the automation; it lives
    // as long as the run.
    static content::MainScene game;
    game = content::BuildMainScene(scene, offers);
    content::RegisterAutomation(runner, game);
}

void BuildGallery(engine::Scene& scene, engine::automation::Runner& runner,
                  const std::string& stage, std::function<void()> quit) {
    using namespace content::gallery;
    const GalleryStage* open = stage.empty() ? nullptr : FindGalleryStage(stage);
    const Gallery& gallery = content::gallery::BuildGallery(scene, open, std::move(quit));
    RegisterGalleryAutomation(runner, gallery);
}

std::string CheckGalleryStage(const std::string& stage) {
    using namespace content::gallery;
    if (stage.empty() || FindGalleryStage(stage)) return {};
    return "--gallery: unknown stage \"" + stage + "\"; the stages are: " + GalleryStageNames();
}

std::unique_ptr<engine::SoundBackend> CreateSoundBackend(bool headless, bool mute) {
    if (mute) return nullptr;
    if (headless) return std::make_unique<engine::RecordingSound>();
#if defined(__EMSCRIPTEN__)
    return std::make_unique<engine::WebAudioSound>(content::BuildGameSoundBank());
#else
    return std::make_unique<engine::SdlMixerSound>(content::BuildGameSoundBank());
#endif
}

}  // namespace gridsiege
