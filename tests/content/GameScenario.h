#pragma once
// The whole game, headless, driven the way a player or a script drives it: automation steps
// with named targets (shop buttons, cells through the game's own rays, zones, panel buttons)
// that become pointer presses, moves and releases, and the state dump to read the result.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/automation/GameAutomation.h"
#include "content/scene/MainScene.h"
#include "economy/PlayerController.h"
#include "engine/platform/Automation.h"
#include "engine/platform/RunBackends.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingHaptics.h"
#include "engine/services/RecordingSound.h"
#include "tests/support/Harness.h"

namespace scenario {

using nlohmann::json;

// The game's sounds heard by a recording backend, on for as long as it lives: the dump then
// lists each frame's sounds (`sound.started`).
struct HeardSounds {
    engine::RecordingSound sound;
    engine::InstalledBackends backends{{.sound = &sound}};

    HeardSounds() {
        engine::Sound::EndFrame();
        engine::Sound::SetEnabled(true);
    }
};

class GameScenario : public ::testing::Test {
  protected:
    static constexpr int kFirstAuthored = 2;
    static constexpr int kFirstRun = -1;  // no index stored yet

    engine::RecordingHaptics haptics;
    engine::RecordingAnalytics analytics;
    engine::testing::Harness h{1.0f / 60.0f, {.analytics = &analytics, .haptics = &haptics}};
    engine::automation::Runner runner{h.app()};
    content::MainScene game;

    // The first authored level (catalogue entry 2) by default; the tutorials are entries 0
    // and 1. The index is stored before the scene is built, as `--level` does (kFirstRun stores
    // none). `offers` as
    // BuildMainScene's (the browser page's game offers no Quit).
    // `stored`: more of the store's integers, e.g. a player's earlier choices.
    explicit GameScenario(int level = kFirstAuthored, const content::DeviceOffers& offers = {},
                          const std::vector<std::pair<std::string, int>>& stored = {}) {
        if (level != kFirstRun) h.prefs().SetInt("CurrentLevel", level);
        for (const auto& [key, value] : stored) h.prefs().SetInt(key, value);
        game = content::BuildMainScene(h.scene(), offers);
        content::RegisterAutomation(runner, game);
        // Every drop of the balance is a payment, every rise an income or a reward.
        game.player->CoinsUpdate.Add([this](int coins) {
            if (coins < balance_) payments.push_back(balance_ - coins);
            if (coins > balance_) gains.push_back(coins - balance_);
            balance_ = coins;
        });
    }

    // The analytics calls so far: "started Level_0", "finished true Level_0".
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& call : analytics.calls())
            out.push_back(call.finished ? std::string("finished ") +
                                              (call.completed ? "true " : "false ") + call.level
                                        : "started " + call.level);
        return out;
    }

    // Runs one step given as JSON text, e.g. Do(R"({"tap": "shop:Home"})").
    void Do(const std::string& step) {
        const engine::automation::Step parsed =
            engine::automation::ParseStep(json::parse(step), ++steps_);
        const auto result = runner.Run(parsed);
        ASSERT_EQ(result.status, engine::automation::StepResult::Status::Ok)
            << step << ": " << result.message;
    }
    // A drag from `from` to `to`: press, a short move, release.
    void Drag(const std::string& from, const std::string& to) {
        Do(R"({"press": ")" + from + R"("})");
        Do(R"({"move": ")" + to + R"(", "seconds": 0.2})");
        Do(R"({"release": ")" + to + R"("})");
    }
    void Wait(double seconds) { Do(R"({"wait": )" + std::to_string(seconds) + "}"); }

    json Dump() const { return runner.Dump(); }
    json At(const std::string& path) const {
        const json dump = Dump();
        const json* value = engine::automation::Lookup(dump, path);
        return value ? *value : json();
    }
    int Purse() const { return At("purse").get<int>(); }
    // Runs frames until the purse holds at least `coins`.
    void EarnUntil(int coins) {
        ASSERT_TRUE(h.StepUntil([&] { return Purse() >= coins; }, 60 * 60)) << coins;
    }
    // Past the first-press threshold and the cells' pop-in.
    void Settle() { Wait(0.8); }
    // A first press off the board: the game starts, and with it the opponent's script.
    void StartGame() { Do(R"({"tap": {"x": 20, "y": 560}})"); }

    std::vector<int> payments;  // in order, since the scene was built
    std::vector<int> gains;     // likewise
    bool Gained(int coins) const {
        return std::find(gains.begin(), gains.end(), coins) != gains.end();
    }

  private:
    size_t steps_ = 0;
    int balance_ = 0;
};

}  // namespace scenario
