// The game in a browser page: the same scene as the desktop's, on the HTML5 platform, with the
// preferences in the browser's IndexedDB and the automation reachable from the page's script
// (gridsiege.step, see web/shell.html). "?gallery" opens the kit gallery ("?gallery=NAME" one
// stage), "?mute" runs without sound, "?level=N" plays from level N (as --level N), "?seed=N"
// seeds every random source (as --seed N). Three switches compare ways of drawing for the
// figures (web/browser-test/figures.mjs): "?nopreserve" lets the browser blank the canvas's
// drawing buffer after each frame it shows (a changed frame is then drawn whole), "?nolayer"
// draws the scenery in every drawn frame, "?pixelratio=R" lets the canvas have up to R pixels
// per CSS pixel (2 by default).
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/Html5Platform.h"
#include "engine/platform/Html5PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Sound.h"
#include "engine/services/WebVibrationHaptics.h"

namespace {

constexpr const char* kDataFolder = "/data";

// The value of `name` in the page's query: none when absent, "" when given without a value.
// The JavaScript of EM_JS and EM_ASM is no C++: clang-format would write "=>" as "= >".
// clang-format off
EM_JS(char*, QueryValue, (const char* name), {
    const params = new URLSearchParams(location.search);
    const key = UTF8ToString(name);
    if (!params.has(key)) return 0;
    const value = params.get(key) || "";
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

EM_JS(void, ShowProblem, (const char* text), {
    const message = UTF8ToString(text);
    console.error('gridsiege: ' + message);
    if (Module.gsShowProblem) Module.gsShowProblem(message);
});

EM_JS(void, AnnounceFirstFrame, (), {
    if (Module.gsFirstFrame) Module.gsFirstFrame();
});
// clang-format on

std::optional<std::string> Query(const char* name) {
    char* value = QueryValue(name);
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

// The whole number from 0 to `max` that the query gives `name`; false, with the page told, when
// it gives something else.
bool QueryNumber(const char* name, unsigned max, std::optional<unsigned>& value) {
    const auto text = Query(name);
    if (!text) return true;
    unsigned number = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (ec != std::errc() || end != text->data() + text->size() || number > max) {
        ShowProblem(("?" + std::string(name) + ": expected a whole number from 0 to " +
                     std::to_string(max) + ", got \"" + *text + "\"")
                        .c_str());
        return false;
    }
    value = number;
    return true;
}

// How the page draws: the defaults unless the query's measuring switches change them.
engine::Html5PlatformSettings DrawingSettings() {
    engine::Html5PlatformSettings settings;
    settings.preserveDrawingBuffer = !Query("nopreserve").has_value();
    settings.sceneryLayer = !Query("nolayer").has_value();
    if (const auto ratio = Query("pixelratio")) {
        const double value = std::strtod(ratio->c_str(), nullptr);
        if (value >= 1.0) settings.maxPixelRatio = value;
    }
    return settings;
}

// Everything the page runs, alive from the moment the stored preferences are read to the page's
// end (the browser ends it; main returns long before).
struct Page {
    std::optional<std::string> gallery = Query("gallery");
    bool mute = Query("mute").has_value();
    engine::Html5Platform platform{DrawingSettings()};
    std::unique_ptr<engine::Html5PreferenceStore> prefs;
    std::unique_ptr<engine::JsonLinesAnalytics> analytics;
    std::unique_ptr<engine::SoundBackend> sound;
    engine::Scene scene;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::automation::Runner> runner;
    size_t steps = 0;
    std::string answer;
    bool shown = false;
    // The main thread's time in frames since gs_frame_work last read it.
    double workMs = 0;
    long workFrames = 0;
};

Page* page = nullptr;

// The saves the first screen's build held are written once it is shown; when the page is hidden
// (the browser may drop it any time after), what is stored is written whether held or not, once.
void SavePreferences(bool whatever) {
    try {
        if (!page->prefs->ReleaseSaves() && whatever) engine::PreferenceStore::Current().Save();
    } catch (const engine::PreferenceStoreError& e) {
        engine::Log::Error(std::string("Preferences not saved: ") + e.what());
    }
}

void Frame() {
    if (page->platform.paused()) return;
    const double start = emscripten_get_now();
    page->app->Frame();
    page->workMs += emscripten_get_now() - start;
    ++page->workFrames;
    if (!page->shown) {
        page->shown = true;
        AnnounceFirstFrame();
        SavePreferences(/*whatever=*/false);
    }
}

void OnHidden(void*) {
    SavePreferences(/*whatever=*/true);
}

void Start(void*) {
    const std::string prefsFile = std::string(kDataFolder) + "/prefs.json";
    try {
        page->prefs = std::make_unique<engine::Html5PreferenceStore>(prefsFile);
    } catch (const engine::PreferenceStoreError& e) {
        ShowProblem(e.what());
        return;
    }
    engine::PreferenceStore::SetCurrent(page->prefs.get());
    page->prefs->HoldSaves();
    std::optional<unsigned> level, seed;
    if (!QueryNumber("level", 1'000'000, level) || !QueryNumber("seed", UINT32_MAX, seed)) return;
    if (level) page->prefs->SetInt("CurrentLevel", static_cast<int>(*level));
    if (seed) engine::Random::InitState(*seed);
    page->analytics = std::make_unique<engine::JsonLinesAnalytics>(
        engine::JsonLinesAnalytics::DefaultFile(kDataFolder));
    engine::Analytics::SetBackend(page->analytics.get());

    std::string error;
    if (!page->platform.Open(error)) {
        ShowProblem(error.c_str());
        return;
    }
    page->platform.SetOnHidden(OnHidden, nullptr);
    page->sound = gridsiege::CreateSoundBackend(false, page->mute);
    engine::Sound::SetBackend(page->sound.get());

    page->app = std::make_unique<engine::Application>(page->platform, page->scene);
    page->runner = std::make_unique<engine::automation::Runner>(*page->app);
    page->runner->SetScreenshot([](const std::string& path, std::string& why) {
        return page->platform.SaveScreenshot(path, why);
    });
    if (page->gallery) {
        if (const std::string problem = gridsiege::CheckGalleryStage(*page->gallery);
            !problem.empty()) {
            ShowProblem(problem.c_str());
            return;
        }
        gridsiege::BuildGallery(page->scene, *page->runner, *page->gallery, [] {});
    } else {
        // A page cannot close itself: the pause panel offers full screen in Quit's place.
        gridsiege::BuildGame(
            page->scene, *page->runner,
            {.quit = false,
             .vibration = engine::WebVibrationHaptics::available(),
             .fullScreen = engine::Html5Platform::fullScreenAvailable()
                               ? std::function<void()>([] { page->platform.ToggleFullScreen(); })
                               : std::function<void()>()});
    }
    emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace

// The automation's line mode, one step per call: the same answer as a line of `--script -`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_step(const char* line) {
    if (!page || !page->runner) return R"({"ok":false,"error":"the game has not started"})";
    page->answer = page->runner->AnswerLine(line, ++page->steps);
    return page->answer.c_str();
}

// Where a named target is, in canvas pixels from the bottom-left, for a gesture ("press",
// "move", "release" or "tap"): {"x":..,"y":..,"width":..,"height":..} with the canvas's size,
// or {"error":..}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_locate(const char* name, const char* gesture) {
    using engine::automation::Gesture;
    if (!page || !page->runner) return R"({"error":"the game has not started"})";
    const std::string g = gesture;
    const Gesture kind = g == "press"     ? Gesture::Press
                         : g == "move"    ? Gesture::Move
                         : g == "release" ? Gesture::Release
                                          : Gesture::Tap;
    engine::automation::Target target;
    target.name = name;
    std::string error;
    nlohmann::json answer;
    if (const auto at = page->runner->Resolve(target, kind, error))
        answer = {{"x", at->x},
                  {"y", at->y},
                  {"width", page->platform.drawableWidth()},
                  {"height", page->platform.drawableHeight()}};
    else
        answer = {{"error", error}};
    page->answer = answer.dump();
    return page->answer.c_str();
}

// The main thread's mean time per frame (the game's work and the drawing calls, not the
// browser's compositing) since the last call: {"frames":N,"meanMs":M}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gs_frame_work() {
    if (!page) return R"({"frames":0,"meanMs":0})";
    const nlohmann::json answer = {
        {"frames", page->workFrames},
        {"meanMs", page->workFrames ? page->workMs / static_cast<double>(page->workFrames) : 0.0}};
    page->workMs = 0;
    page->workFrames = 0;
    page->answer = answer.dump();
    return page->answer.c_str();
}

int main() {
    page = new Page();
    engine::Html5PreferenceStore::MountAndLoad(kDataFolder, Start, nullptr);
    return 0;
}
