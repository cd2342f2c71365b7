#include "app/Game.h"

#include "content/audio/GameSoundBank.h"
#include "content/automation/GameAutomation.h"
#include "content/scene/MainScene.h"
#include "engine/services/Haptics.h"
#include "engine/services/RecordingSound.h"
#include "engine/services/SdlMixerSound.h"
#include "engine/services/SdlRumbleHaptics.h"

namespace gridsiege {

void BuildGame(engine::Scene& scene, engine::automation::Runner& runner) {
    // Pulses rumble a connected game controller; without one they go nowhere. The backend
    // outlives every scene of the run.
    static engine::SdlRumbleHaptics rumble;
    if (!engine::Haptics::backend()) engine::Haptics::SetBackend(&rumble);

    // The scene's services keep pointers into this description for the automation; it lives
    // as long as the run.
    static content::MainScene game;
    game = content::BuildMainScene(scene);
    content::RegisterAutomation(runner, game);
}

std::unique_ptr<engine::SoundBackend> CreateSoundBackend(bool headless, bool mute) {
    if (mute) return nullptr;
    if (headless) return std::make_unique<engine::RecordingSound>();
    return std::make_unique<engine::SdlMixerSound>(content::BuildGameSoundBank());
}

}  // namespace gridsiege
