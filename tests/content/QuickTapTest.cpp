// A press and a release within one frame (a quick mouse click, a short tap) reach every control
// of the game: the panel buttons, the toggle, a flick from the shop onto a cell and a flick of
// an item across the board. Played headless and in the SDL window (events pushed into the real
// SdlPlatform; needs a display, run under Xvfb; skipped without one).
#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

#include "content/automation/GameAutomation.h"
#include "content/scene/MainScene.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/RunBackends.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Font.h"
#include "engine/services/Haptics.h"
#include "engine/services/RecordingHaptics.h"
#include "flow/LevelCompleteDetector.h"
#include "ui/PauseController.h"

namespace {

using engine::Vector2;
using nlohmann::json;

enum class Backend { Headless, Window };

class QuickTap;

struct Control {
    const char* name;
    std::function<void(QuickTap&)> prepare;  // brings the control on screen
    const char* from;                        // where the press goes down
    const char* to;                          // where it comes up, within the same frame
    const char* path;                        // the dump value the tap changes
    json before, after;
};

void PrintTo(const Control& control, std::ostream* out) {
    *out << control.name;
}

class QuickTap : public ::testing::TestWithParam<std::tuple<Backend, Control>> {
  protected:
    void SetUp() override {
        backends_ = std::make_unique<engine::InstalledBackends>(
            engine::RunBackends{.preferences = &prefs_, .haptics = &haptics_});
        prefs_.SetInt("CurrentLevel", 2);
        if (std::get<0>(GetParam()) == Backend::Window) {
            if (!engine::Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
            engine::SdlPlatformSettings settings;
            settings.savePreferencesOnQuit = false;
            window_ = std::make_unique<engine::SdlPlatform>(settings);
            std::string error;
            if (!window_->Open(error)) GTEST_SKIP() << "no window: " << error;
            if (window_->drawableWidth() != 540 || window_->drawableHeight() != 960)
                GTEST_SKIP() << "the display gave a drawable of another size";
            platform_ = window_.get();
        } else {
            headless_ = std::make_unique<engine::HeadlessPlatform>();
            platform_ = headless_.get();
        }
        scene_ = std::make_unique<engine::Scene>();
        app_ = std::make_unique<engine::Application>(*platform_, *scene_);
        runner_ = std::make_unique<engine::automation::Runner>(*app_);
        game_ = content::BuildMainScene(*scene_);
        content::RegisterAutomation(*runner_, game_);
        // Tests open their windows side by side on one display: a window that loses the focus
        // to the next one must not pause under the test's taps.
        game_.hud.pause.controller->_pauseWhenUnfocused = false;
    }
    void TearDown() override {
        if (scene_) scene_->DestroyAll();
        runner_.reset();
        app_.reset();
        scene_.reset();
        window_.reset();
        backends_.reset();
    }

  public:
    void Frames(int n) { app_->RunFrames(static_cast<uint64_t>(n)); }
    json At(const std::string& path) const {
        const json dump = runner_->Dump();
        const json* value = engine::automation::Lookup(dump, path);
        return value ? *value : json();
    }
    Vector2 Point(const char* target) const {
        std::string error;
        const auto at = runner_->Resolve({false, Vector2(0), target},
                                         engine::automation::Gesture::Press, error);
        EXPECT_TRUE(at) << target << ": " << error;
        return at.value_or(Vector2(0));
    }

    // The press and the release both reach the platform before the next frame.
    void PressAndRelease(Vector2 down, Vector2 up) {
        if (headless_) {
            headless_->SetPointer(down, true);
            headless_->SetPointer(up, false);
            return;
        }
        PushButton(SDL_MOUSEBUTTONDOWN, down);
        PushButton(SDL_MOUSEBUTTONUP, up);
    }

  private:
    // Screen pixels (origin bottom-left) to the window's points (origin top-left); the
    // drawable has the window's size here.
    void PushButton(Uint32 type, Vector2 at) const {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(static_cast<float>(window_->drawableHeight()) - at.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    engine::MemoryPreferenceStore prefs_;
    engine::RecordingHaptics haptics_;
    std::unique_ptr<engine::InstalledBackends> backends_;
    std::unique_ptr<engine::SdlPlatform> window_;
    std::unique_ptr<engine::HeadlessPlatform> headless_;
    engine::Platform* platform_ = nullptr;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::automation::Runner> runner_;
    content::MainScene game_;
};

void Settle(QuickTap& t) {
    t.Frames(60);
}

const Control kControls[] = {
    {"HapticsToggle", Settle, "toggle:haptics", "toggle:haptics", "hud.hapticsOn", true, false},
    {"SoundToggle", Settle, "toggle:sound", "toggle:sound", "hud.soundOn", true, false},
    {"NextLevelButton",
     [](QuickTap& t) {
         Settle(t);
         LevelCompleteDetector::Instance()->TestCompleteEvent();
         t.Frames(2);
     },
     "button:next", "button:next", "level.index", 2, 3},
    {"ReplayButton",
     [](QuickTap& t) {
         Settle(t);
         LevelCompleteDetector::Instance()->TestFailEvent();
         t.Frames(12);
     },
     "button:replay", "button:replay", "hud.gameOver", true, false},
    {"RulesCaption", Settle, "ui:TutorialPanel", "ui:TutorialPanel", "hud.tutorialPanel", true,
     false},
    {"PauseButton", Settle, "button:pause", "button:pause", "hud.paused", false, true},
    {"ResumeButton",
     [](QuickTap& t) {
         Settle(t);
         PauseController::Instance()->Pause();
         t.Frames(1);
     },
     "button:resume", "button:resume", "hud.paused", true, false},
    // Level 2's home stands on cell 1; the shop's and the board's drop rays run through the
    // pointer, so a release at a cell's press point drops there.
    {"ShopFlickOntoACell", Settle, "shop:Tools", "cell:player:0", "player.0.item.type", nullptr,
     "Tools"},
    {"ItemFlickAcrossTheBoard", Settle, "cell:player:1", "cell:player:5", "player.5.item.type",
     nullptr, "Home"},
};

TEST_P(QuickTap, APressAndReleaseWithinOneFrameReachTheControl) {
    const Control& control = std::get<1>(GetParam());
    control.prepare(*this);
    ASSERT_EQ(At(control.path), control.before) << control.path;
    PressAndRelease(Point(control.from), Point(control.to));
    Frames(3);
    EXPECT_EQ(At(control.path), control.after) << control.path;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, QuickTap,
                         ::testing::Combine(::testing::Values(Backend::Headless, Backend::Window),
                                            ::testing::ValuesIn(kControls)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Backend::Window
                                                    ? "Window"
                                                    : "Headless") +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
