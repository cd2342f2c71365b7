// The "race" stage: the race progress group with the player's bar and three bots' in their
// colours, fed from the buttons (the player's through the HUD's progress handler, whose
// single-player bar is switched off here; the bots' through the bots' setter), so that the
// first-place marker is seen moving to whoever leads. Reset starts the race again: the bars at
// 0 and nobody marked (the handler itself never takes the marker away from a bar; a new race
// is the stage's business).
#include <array>
#include <memory>
#include <string>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/hud/HudKit.h"
#include "content/hud/RaceProgressGroup.h"
#include "engine/ui/Slider.h"
#include "ui/BotProgressGroupValueSetter.h"
#include "ui/LevelProgressController.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/ProgressFirstPlaceChanger.h"
#include "ui/ProgressGroupFirstPlaceHandler.h"

namespace content::gallery {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr float kStep = 0.1f;  // of the race, per press
const std::array<Color, 4> kColors = {hud::palette::kGreen, hud::palette::kBomb,
                                      Color::Hex(0x54A0FF), hud::palette::kOrange};
const std::array<std::string, 4> kNames = {"You", "B1", "B2", "B3"};

// The single-player layout's bar, switched off: the handler then takes the group's first bar.
LevelProgressController& SinglePlayerBar(SceneObject& overlay) {
    SceneObject& bar = hud::Element(overlay, "SinglePlayerBar", {0.5f, 1}, {0, -300}, {340, 30});
    auto& progress = bar.AddComponent<LevelProgressController>();
    progress._levelSlider = &bar.AddComponent<engine::Slider>();
    bar.SetActive(false);
    return progress;
}

void ClearFirstPlace(ProgressGroupFirstPlaceHandler& handler) {
    const int marked = handler._currentFirstPlaceIndex;
    if (marked >= 0)
        if (ProgressFirstPlaceChanger* changer =
                handler._progressFirstPlaceChangers[static_cast<size_t>(marked)].get())
            changer->SetFirstPlace(false);
    handler._currentFirstPlaceIndex = -1;
}

void BuildRaceStage(StageBuilder& stage) {
    SceneObject& overlay = stage.overlay();
    const RaceGroupRefs race = BuildRaceProgressGroup(overlay, {0, -480}, kColors, kNames, 150);
    auto& handler = overlay.AddComponent<MainPlayerProgressHandler>();
    handler._defaultProgressController = &SinglePlayerBar(overlay);
    handler._multiplayerProgressController = race.bars[0];

    // Where each racer was last sent: a press adds to that, not to a bar still on its way.
    auto sent = std::make_shared<std::array<float, 4>>();
    stage.CommandButton("You +", [&handler, sent] {
        (*sent)[0] += kStep;
        handler.SetProgress((*sent)[0], true);
    });
    for (int bot = 0; bot < 3; ++bot)
        stage.CommandButton("Bot " + std::to_string(bot + 1) + " +", [bot, sent] {
            float& value = (*sent)[static_cast<size_t>(bot) + 1];
            value += kStep;
            if (auto* bots = BotProgressGroupValueSetter::Instance())
                bots->SetProgress(bot, value, true);
        });
    ProgressGroupFirstPlaceHandler* firstPlace = race.firstPlace;
    stage.CommandButton("Reset", [&handler, sent, firstPlace] {
        sent->fill(0);
        handler.Reset();
        if (auto* bots = BotProgressGroupValueSetter::Instance()) bots->Reset();
        ClearFirstPlace(*firstPlace);
    });

    stage.Readout([firstPlace](std::string& text) {
        const int leader = firstPlace->_currentFirstPlaceIndex;
        text += leader < 0 ? "first place: nobody yet (all at or below 0.05)"
                           : "first place: " + kNames[static_cast<size_t>(leader)];
    });
    const std::vector<LevelProgressController*> bars = race.bars;
    stage.Dump("race", [firstPlace, bars] {
        nlohmann::json values = nlohmann::json::array();
        for (const LevelProgressController* bar : bars)
            values.push_back(Rounded(bar->GetProgress()));
        nlohmann::json markers = nlohmann::json::array();
        for (const auto& changer : firstPlace->_progressFirstPlaceChangers)
            markers.push_back(changer && changer->_firstPlaceIndicator &&
                              changer->_firstPlaceIndicator->activeSelf());
        return nlohmann::json{{"firstPlace", firstPlace->_currentFirstPlaceIndex},
                              {"markers", markers},
                              {"values", values}};
    });
}

}  // namespace

const GalleryStage& RaceStage() {
    static const GalleryStage stage{
        "race", "Race", "Push the racers ahead: the gold 1 follows the leader.", &BuildRaceStage};
    return stage;
}

}  // namespace content::gallery
