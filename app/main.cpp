// gridsiege: plays the game in a window, or headless under automation.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Version.h"
#include "app/WindowFactory.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/UserFolders.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/RunBackends.h"
#include "engine/platform/SdlOffscreenCapture.h"
#include "engine/render/Font.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Sound.h"
#include "engine/ui/CanvasRenderer.h"
#include "feedback/RetentionAnalytics.h"

namespace {

constexpr int kDone = 0, kBadInput = 2;

int Fail(const std::string& message) {
    std::cerr << "gridsiege: " << message << '\n';
    return kBadInput;
}

std::optional<std::vector<engine::automation::Step>> LoadScript(const std::string& file,
                                                                std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "--script: cannot read " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return engine::automation::ParseScriptText(text.str(), file);
    } catch (const engine::automation::ScriptError& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Headless, or the window; none with the reason when the window cannot open.
std::unique_ptr<engine::Platform> CreatePlatform(const gridsiege::Options& options,
                                                 std::string& error, bool escapeQuits = true,
                                                 const std::filesystem::path& programCache = {}) {
    if (options.headless) {
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        if (options.size) platform->SetScreenSize(options.size->first, options.size->second);
        return platform;
    }
    return gridsiege::CreateWindowPlatform(error, escapeQuits, programCache);
}

// The interface's two faces bake on threads of their own while the first frame builds the level
// and draws the world, and are ready when it draws the interface. (Not while the window opens:
// the driver's loading then contends with the bakes for the process's memory map, and the window
// opens later by more than the bakes take.)
void BakeInterfaceFontsAhead() {
    engine::Font::BakeAhead(engine::Font::DefaultFile());
    engine::Font::BakeAhead(engine::CanvasRenderer::DefaultBoldFontFile());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gridsiege;
    Options options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        return Fail(e.what());
    }
    if (options.help) {
        std::cout << UsageText();
        return kDone;
    }
    if (options.version) {
        std::cout << VersionText() << '\n';
        return kDone;
    }
    if (options.headless && !options.script && !options.frames && !options.autoplay)
        return Fail("--headless runs without a person: give it --script, --frames or --autoplay");
    if (options.gallery) {
        if (const std::string error = CheckGalleryStage(*options.gallery); !error.empty())
            return Fail(error);
    }

    if (options.autoplay) {
        // Plays in memory only: neither the data folder nor the stored progress is touched.
        std::string error;
        std::unique_ptr<engine::Platform> platform = CreatePlatform(options, error);
        if (!platform) return Fail(error);
        if (!options.headless) BakeInterfaceFontsAhead();
        const std::unique_ptr<engine::SoundBackend> sound =
            CreateSoundBackend(options.headless, options.mute);
        const engine::InstalledBackends backends({.sound = sound.get()});
        AutoplaySettings settings;
        settings.level = options.level;
        settings.runs = options.runs.value_or(1);
        settings.seed = options.seed.value_or(1);
        if (options.reaction) settings.reaction = *options.reaction;
        return RunAutoplay(settings, *platform, std::cout);
    }

    // Everything that can be refused is checked before anything is stored.
    if (options.now) {
        const auto now = RetentionAnalytics::ParseIsoDate(*options.now);
        if (!now)
            return Fail("--now: expected YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, got \"" + *options.now +
                        "\"");
        RetentionAnalytics::FixSystemClock(now);
    }
    std::vector<engine::automation::Step> steps;
    const bool scriptFromStdin = options.script && *options.script == "-";
    if (options.script && !scriptFromStdin) {
        std::string error;
        auto parsed = LoadScript(*options.script, error);
        if (!parsed) return Fail(error);
        steps = std::move(*parsed);
    }

    const std::filesystem::path dataDir =
        options.dataDir ? std::filesystem::path(*options.dataDir) : engine::DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return Fail("--data-dir: cannot create " + dataDir.string() + ": " + ec.message());
    std::unique_ptr<engine::FilePreferenceStore> prefs;
    try {
        prefs = std::make_unique<engine::FilePreferenceStore>(dataDir / "prefs.json");
    } catch (const engine::PreferenceStoreError& e) {
        return Fail(e.what());
    }
    // The level analytics go to analytics.jsonl beside the preferences, one line per event.
    engine::JsonLinesAnalytics analytics(engine::JsonLinesAnalytics::DefaultFile(dataDir));

    std::string platformError;
    // Escape is the program's own: in the game it opens the pause (Escape again, or the pause's
    // Quit, ends the run); in the gallery it goes back to the list, and the list's Escape quits.
    // The linked shader programs are kept in the cache folder (beside the store when the run
    // was given a data folder of its own): a returning player's first frame loads them instead
    // of compiling.
    const std::filesystem::path cacheDir = options.dataDir ? dataDir : engine::DefaultCacheDir();
    std::unique_ptr<engine::Platform> platform =
        CreatePlatform(options, platformError, /*escapeQuits=*/false, cacheDir / "shader-cache");
    if (!platform) return Fail(platformError);
    if (!options.headless) BakeInterfaceFontsAhead();
    const std::unique_ptr<engine::SoundBackend> sound =
        CreateSoundBackend(options.headless, options.mute);
    // The run's backends, for the whole run; taken out before the sound backend, the platform,
    // the analytics file and the store go.
    const engine::InstalledBackends backends(
        {.preferences = prefs.get(), .analytics = &analytics, .sound = sound.get()});

    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.level) prefs->SetInt("CurrentLevel", *options.level);

    int code = kDone;
    {
        engine::Scene scene;
        engine::Application app(*platform, scene);
        engine::automation::Runner runner(app);
        // A headless run draws nothing per frame; its screenshots draw the last frame off screen.
        std::unique_ptr<engine::SdlOffscreenCapture> offscreen;
        auto screenshot = [&](const std::string& path, std::string& error) {
            if (!options.headless) return platform->SaveScreenshot(path, error);
            if (!offscreen) offscreen = std::make_unique<engine::SdlOffscreenCapture>();
            return offscreen->SaveScreenshot(path, scene.screen().width, scene.screen().height,
                                             error);
        };
        runner.SetScreenshot(screenshot);
        if (options.gallery)
            BuildGallery(scene, runner, *options.gallery, [&app] { app.RequestQuit(); });
        else
            BuildGame(scene, runner,
                      {.quit = !options.noQuit,
                       .fullScreen = options.noQuit ? std::function<void()>([&platform] {
                           platform->ToggleFullScreen();
                       })
                                                    : std::function<void()>()});

        if (scriptFromStdin)
            code = runner.RunLines(std::cin, std::cout);
        else if (options.script)
            code = runner.RunScript(steps, std::cout, std::cerr);
        else if (options.frames)
            app.RunFrames(static_cast<uint64_t>(*options.frames));
        else
            app.Run();

        std::string error;
        if (options.dump && !runner.WriteDump(*options.dump, std::cout, error)) code = Fail(error);
        if (options.screenshot && !screenshot(*options.screenshot, error))
            code = Fail("--screenshot: " + error);
    }
    try {
        prefs->Save();
    } catch (const engine::PreferenceStoreError& e) {
        return Fail(e.what());
    }
    return code;
}
