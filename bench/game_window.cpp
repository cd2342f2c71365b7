// The game itself in the real window at 540 x 960, in the situations a player meets, measured
// frame by frame. Compared with bench_bare_window by bench/render_vs_bare.sh.
//
//   bench_game_window play LEVEL [--from S] [--seconds T] [--paced] [--seed N]
//                     [--screenshot FILE]
//       the built-in player (content/autoplay, without a slip) plays level LEVEL; the frames
//       from S seconds of play on (default 30) for T seconds (default 10) are measured (and
//       the last of them saved as a PNG in FILE, to see what they showed, with the count of
//       pixels where the frame as its parts were drawn differs from it drawn whole). Refused
//       unless a home of the player's stands and pays into the purse all along and the level
//       is still being played when they end.
//   bench_game_window script FILE [--level N] [--paced] [--seed N]
//   (either with --frame-log FILE: a line for each measured frame, what it cost and what it did
//   (see MeasuredWindow::LogFrame), to find what the worst frames are; with
//   --no-scenery-layer: every frame draws its scenery itself, to compare; with
//   --draw-list: every draw call's fragments are counted and each call is timed alone, which
//   stalls the pipeline, so the frame times mean nothing; printed first: the fragments, calls
//   and call times of each pass over the measured frames, the fragments per pixel drawn, and the
//   draw list of the heaviest frame)
//       FILE is {"setup": [steps], "measure": [steps]} in the automation's step language: the
//       setup runs unmeasured, then the frames of the measured steps are. The script states its
//       own premise with "expect" steps (a bomb in flight, an item moved); a failed one refuses.
//
// Every frame advances the game by a sixtieth of a second, as at the game's rate, so that each
// frame shows what a player's frame at that moment shows. Unpaced, frames follow one another
// at once and each one's wall time (from its events to the end of its present) is its cost;
// paced, the measured frames wait for the game's rate as the window does (the frames before
// them still run at once), and the processor time of the measured span (every thread, getrusage)
// over its wall time is what play costs the battery. Prints one line (the dumps and decisions of
// the built-in player between frames are outside every figure):
//
//   frames=N drawn=D area=A mean_ms=M worst_ms=W cpu_ms=P cpu_per_s=C kept_us=K calls=G
//   raster_ms=R
//
// D is the share of frames drawn (the others looked like the one on screen and were kept), A
// the share of the screen drawn per frame (a whole frame is 1; a part redrawn is less), P the
// processor time of a frame (every thread), steadier than its wall time on a loaded machine, K
// the mean wall time of a frame that was kept (0 when none was), G the draw calls of a drawn
// frame, R the part of P spent by Mesa's rasterizer threads (shading the pixels; 0 on a
// driver without them).
// Exit code 3, with the reason, when the premise does not hold.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/automation/GameAutomation.h"
#include "content/autoplay/AutoPlayer.h"
#include "content/scene/MainScene.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Gl.h"

namespace {

using clock_type = std::chrono::steady_clock;
using nlohmann::json;

// The processor time of Mesa's rasterizer threads (llvmpipe's, named "llvmpipe-N"), from the
// scheduler's nanosecond account of each: the part of a frame's cost that is shading pixels.
double RasterizerSeconds() {
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (!std::getline(comm, name) || name.rfind("llvmpipe", 0) != 0) continue;
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) seconds += nanoseconds / 1e9;
    }
    return seconds;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The window with a fixed step and a stopwatch: times every frame while recording, paces
// frames only when asked, and calls `beforeFrame` before each frame's stopwatch starts.
class MeasuredWindow : public engine::Platform {
  public:
    MeasuredWindow(engine::SdlPlatform& window, bool paced) : window_(window), paced_(paced) {
        times_.reserve(1 << 16);
    }

    std::function<void()> beforeFrame;
    bool profiling = false;
    std::FILE* frameLog = nullptr;  // one line per measured frame (--frame-log)
    long listFrame = -1;  // the measured frame whose draw list is printed; -1 the heaviest

    void StartRecording() {
        recording_ = true;
        drawnStart_ = window_.renderer().frameNumber();
        pixelsStart_ = window_.renderer().pixelsDrawn();
        cpuStart_ = ProcessorSeconds();
        rasterStart_ = RasterizerSeconds();
        wallStart_ = clock_type::now();
    }
    void StopRecording() {
        if (!recording_) return;
        recording_ = false;
        cpu_ = ProcessorSeconds() - cpuStart_;
        raster_ = RasterizerSeconds() - rasterStart_;
        wall_ = std::chrono::duration<double>(clock_type::now() - wallStart_).count();
        drawn_ = window_.renderer().frameNumber() - drawnStart_;
        pixels_ = window_.renderer().pixelsDrawn() - pixelsStart_;
        screen_ = static_cast<double>(window_.renderer().width()) * window_.renderer().height();
    }
    bool recording() const { return recording_; }
    size_t recorded() const { return times_.size(); }

    // Sums the draw list of every measured drawn frame; keeps the heaviest frame's list.
    void Profile(const std::vector<engine::DrawRecord>& records) {
        uint64_t fragments = 0;
        for (const engine::DrawRecord& r : records) {
            PassTotal& total = passes_[r.pass];
            total.fragments += r.fragments + r.pixels;
            total.calls += r.instances > 0 ? 1 : 0;
            total.microseconds += r.microseconds;
            fragments += r.fragments;
        }
        profiledFragments_ += fragments;
        const engine::PixelRect& area = window_.renderer().drawnArea();
        const double screen =
            static_cast<double>(window_.renderer().width()) * window_.renderer().height();
        std::printf("frame %zu: area %dx%d at %d,%d, %zu calls, %.3f fragments per pixel\n",
                    times_.size() - 1, area.width, area.height, area.x, area.y, records.size(),
                    static_cast<double>(fragments) / screen);
        const bool chosen = listFrame >= 0 ? times_.size() - 1 == static_cast<size_t>(listFrame)
                                           : fragments >= heaviestFragments_;
        if (chosen) {
            heaviestFragments_ = fragments;
            heaviest_ = records;
            heaviestArea_ = window_.renderer().drawnArea();
        }
    }

    void PrintProfile() const {
        const double pixels = static_cast<double>(pixels_);
        std::printf("pass              calls/frame  fragments/pixel drawn  ms/frame\n");
        const double frames = static_cast<double>(std::max<uint64_t>(drawn_, 1));
        for (const auto& [pass, total] : passes_)
            std::printf("%-17s %11.1f  %8.3f %21.3f\n", pass.c_str(),
                        static_cast<double>(total.calls) / frames,
                        static_cast<double>(total.fragments) / pixels,
                        total.microseconds / 1000 / frames);
        std::printf("shaded fragments per pixel drawn: %.3f\n",
                    static_cast<double>(profiledFragments_) / pixels);
        std::printf("%s frame (area %dx%d at %d,%d): %.3f fragments per pixel\n",
                    listFrame >= 0 ? "chosen" : "heaviest", heaviestArea_.width,
                    heaviestArea_.height, heaviestArea_.x, heaviestArea_.y,
                    static_cast<double>(heaviestFragments_) / screen_);
        std::printf("  %-15s %-14s %5s %6s %5s %5s %5s %9s %6s\n", "pass", "program", "inst",
                    "tris", "blend", "ztest", "zwrit", "fragments", "us");
        for (const engine::DrawRecord& r : heaviest_)
            std::printf("  %-15s %-14s %5d %6d %5d %5d %5d %9llu %6.0f\n", r.pass, r.program,
                        r.instances, r.triangles, r.blend, r.depthTest, r.depthWrite,
                        static_cast<unsigned long long>(r.fragments + r.pixels), r.microseconds);
    }

    void Print() const {
        double sum = 0, worst = 0;
        for (double t : times_) {
            sum += t;
            worst = std::max(worst, t);
        }
        const double n = static_cast<double>(times_.size());
        std::printf(
            "frames=%zu drawn=%.3f area=%.3f mean_ms=%.3f worst_ms=%.3f cpu_ms=%.3f "
            "cpu_per_s=%.4f kept_us=%.1f calls=%.0f raster_ms=%.3f\n",
            times_.size(), static_cast<double>(drawn_) / n,
            static_cast<double>(pixels_) / (n * screen_), sum / n, worst, cpu_ * 1000 / n,
            cpu_ / wall_, kept_ ? keptSum_ * 1000 / static_cast<double>(kept_) : 0.0,
            static_cast<double>(calls_) / std::max(1.0, n - static_cast<double>(kept_)),
            raster_ * 1000 / n);
    }

    bool PollEvents(engine::InputState& input, engine::ScreenState& screen) override {
        if (beforeFrame) beforeFrame();
        begin_ = clock_type::now();
        return window_.PollEvents(input, screen);
    }
    float NextDelta() override {
        window_.NextDelta();
        return 1.0f / 60.0f;
    }
    void Present(int targetFrameRate) override {
        const bool drawn = window_.renderer().frameNumber() != lastDrawn_;
        lastDrawn_ = window_.renderer().frameNumber();
        // Unpaced (and before the measured frames, which the run reaches at once): a rate no
        // machine reaches.
        window_.Present(paced_ && recording_ ? targetFrameRate : 1000000);
        if (!recording_) return;
        const double ms =
            std::chrono::duration<double, std::milli>(clock_type::now() - begin_).count();
        times_.push_back(ms);
        if (frameLog) LogFrame(ms, drawn);
        if (!drawn) {
            keptSum_ += ms;
            ++kept_;
        } else {
            calls_ += static_cast<uint64_t>(window_.renderer().drawCalls());
            if (profiling) Profile(window_.renderer().drawRecords());
        }
    }
    void AwaitNextFrame() override {
        if (paced_ && recording_) window_.AwaitNextFrame();
    }
    bool hasWindow() const override { return true; }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        return window_.SaveScreenshot(path, error);
    }
    // Saves the last frame drawn whole and counts the pixels where the back buffer, built up by
    // frames that drew only their changed parts, differs from it (-1: no screenshot).
    int SaveScreenshotAgainstPartial(const std::string& path, std::string& error) {
        glReadBuffer(GL_BACK);
        const engine::PixelImage partial = window_.renderer().ReadPixels();
        if (!window_.SaveScreenshot(path, error)) return -1;
        const engine::PixelImage whole = window_.renderer().ReadPixels();
        int differ = 0;
        for (size_t i = 0; i + 3 < std::min(partial.rgba.size(), whole.rgba.size()); i += 4)
            differ += !std::equal(&partial.rgba[i], &partial.rgba[i] + 3, &whole.rgba[i]);
        return differ;
    }

  private:
    // "index began ms drawn pixels calls scenery own_ms raster_ms": when the frame began (steady
    // clock, s), its wall time, whether it drew, the pixels it drew, its draw calls, whether the
    // scenery layer was drawn again, and the processor time of the game's thread and of the
    // rasterizer's since the line before (the first measured frame has no line). Read outside
    // the frame's stopwatch.
    void LogFrame(double ms, bool drawn) {
        const engine::GlRenderer& gl = window_.renderer();
        const uint64_t pixels = gl.pixelsDrawn(), scenery = gl.sceneryDraws();
        timespec thread{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
        const double own = thread.tv_sec + thread.tv_nsec / 1e9, raster = RasterizerSeconds();
        if (times_.size() > 1)
            std::fprintf(frameLog, "%zu %.6f %.3f %d %llu %d %llu %.3f %.3f\n", times_.size() - 1,
                         std::chrono::duration<double>(begin_.time_since_epoch()).count(), ms,
                         drawn ? 1 : 0, static_cast<unsigned long long>(pixels - loggedPixels_),
                         drawn ? gl.drawCalls() : 0,
                         static_cast<unsigned long long>(scenery - loggedScenery_),
                         (own - loggedOwn_) * 1000, (raster - loggedRaster_) * 1000);
        loggedPixels_ = pixels;
        loggedScenery_ = scenery;
        loggedOwn_ = own;
        loggedRaster_ = raster;
    }

    engine::SdlPlatform& window_;
    bool paced_;
    bool recording_ = false;
    clock_type::time_point begin_, wallStart_;
    std::vector<double> times_;
    uint64_t drawnStart_ = 0, drawn_ = 0, pixelsStart_ = 0, pixels_ = 0, lastDrawn_ = 0;
    uint64_t kept_ = 0, calls_ = 0;
    double keptSum_ = 0;
    double screen_ = 1;
    struct PassTotal {
        uint64_t fragments = 0, calls = 0;
        double microseconds = 0;
    };
    std::map<std::string, PassTotal> passes_;
    std::vector<engine::DrawRecord> heaviest_;
    engine::PixelRect heaviestArea_;
    uint64_t profiledFragments_ = 0, heaviestFragments_ = 0;
    double cpuStart_ = 0, cpu_ = 0, wall_ = 0, rasterStart_ = 0, raster_ = 0;
    uint64_t loggedPixels_ = 0, loggedScenery_ = 0;
    double loggedOwn_ = 0, loggedRaster_ = 0;
};

struct Options {
    std::string mode, argument;
    int level = 2;
    double from = 30, seconds = 10;
    bool paced = false;
    bool sceneryLayer = true;
    bool drawList = false;
    long drawFrame = -1;
    unsigned seed = 1;
    std::string screenshot;  // of the last measured frame of play
    std::string frameLog;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    if (argc < 3) return false;
    o.mode = argv[1];
    o.argument = argv[2];
    if (o.mode == "play") o.level = std::atoi(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const bool value = i + 1 < argc;
        if (a == "--paced")
            o.paced = true;
        else if (a == "--no-scenery-layer")
            o.sceneryLayer = false;
        else if (a == "--draw-list")
            o.drawList = true;
        else if (a == "--draw-frame" && value)
            o.drawFrame = std::atol(argv[++i]);
        else if (a == "--from" && value)
            o.from = std::atof(argv[++i]);
        else if (a == "--seconds" && value)
            o.seconds = std::atof(argv[++i]);
        else if (a == "--level" && value)
            o.level = std::atoi(argv[++i]);
        else if (a == "--seed" && value)
            o.seed = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a == "--screenshot" && value)
            o.screenshot = argv[++i];
        else if (a == "--frame-log" && value)
            o.frameLog = argv[++i];
        else
            return false;
    }
    return o.mode == "play" || o.mode == "script";
}

// A home of the player's that stands (neither destroyed nor missing).
bool HomeStands(const json& dump) {
    for (const json& cell : dump["player"])
        if (cell.is_object() && cell["item"].is_object() && cell["item"]["type"] == "Home" &&
            !cell["item"]["destroyed"].get<bool>())
            return true;
    return false;
}

// The built-in player plays; the frames of [from, from + seconds) of play are measured.
std::string Play(const Options& o, engine::automation::Runner& runner, engine::Application& app,
                 MeasuredWindow& window) {
    std::string refused;
    int lastPurse = -1, payments = 0;
    uint64_t frame = 0;
    const double end = o.from + o.seconds;
    engine::Scene& scene = app.scene();
    window.beforeFrame = [&] {
        // Recording starts and stops on the scene's clock, between frames.
        const double t = scene.clock().time;
        if (!window.recording() && window.recorded() == 0 && t >= o.from && t < end)
            window.StartRecording();
        if (window.recording() && t >= end) {
            window.StopRecording();
            if (o.screenshot.empty()) return;
            std::string error;
            const int differ = window.SaveScreenshotAgainstPartial(o.screenshot, error);
            if (differ < 0)
                refused = "no screenshot: " + error;
            else
                std::printf("pixels differing from the frame drawn whole: %d\n", differ);
        }
        // Once a second of the measured frames: the home must stand, the purse must grow.
        if (!window.recording() || frame++ % 60 != 0) return;
        const json dump = runner.Dump();
        if (!HomeStands(dump) && refused.empty())
            refused = "no home of the player's stands at " + dump["time"].dump() + " s";
        const int purse = dump["purse"].get<int>();
        if (lastPurse >= 0 && purse > lastPurse) ++payments;
        lastPurse = purse;
    };
    content::AutoPlayer player(runner, app, o.seed, 0.1);
    const content::AutoPlayer::Outcome outcome = player.Play(end + 1);
    window.StopRecording();
    if (!refused.empty()) return refused;
    if (outcome.result != content::AutoPlayer::Result::TimedOut)
        return std::string("the level was ") +
               (outcome.result == content::AutoPlayer::Result::Won ? "won" : "lost") + " after " +
               std::to_string(outcome.seconds) + " s of play";
    if (payments == 0) return "the purse never grew: no home paid";
    return {};
}

std::string Script(const Options& o, engine::automation::Runner& runner, MeasuredWindow& window) {
    std::ifstream file(o.argument);
    if (!file) return "cannot read " + o.argument;
    std::stringstream text;
    text << file.rdbuf();
    json script;
    try {
        script = engine::automation::ParseJson(text.str());
        const auto setup = engine::automation::ParseScript({{"steps", script.at("setup")}});
        const auto measure = engine::automation::ParseScript({{"steps", script.at("measure")}});
        if (runner.RunScript(setup, std::cout, std::cerr) != 0) return "the setup did not run";
        window.StartRecording();
        const int status = runner.RunScript(measure, std::cout, std::cerr);
        window.StopRecording();
        if (status != 0) return "the measured steps did not show what they expect";
    } catch (const std::exception& e) {
        return o.argument + ": " + e.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: bench_game_window play LEVEL [--from S] [--seconds T] [--paced] "
                     "[--seed N] [--screenshot FILE] [--frame-log FILE] [--no-scenery-layer] "
                     "[--draw-list [--draw-frame N]]\n       "
                     "bench_game_window script FILE "
                     "[--level N] [--paced] [--seed N] [--frame-log FILE] [--no-scenery-layer] "
                     "[--draw-list [--draw-frame N]]\n");
        return 2;
    }
    engine::MemoryPreferenceStore prefs;
    prefs.SetInt("CurrentLevel", o.level);
    engine::PreferenceStore::SetCurrent(&prefs);
    engine::Random::InitState(o.seed);
    std::string refused;
    {
        engine::SdlPlatformSettings settings;
        settings.title = "Grid Siege: game frame";
        settings.savePreferencesOnQuit = false;
        engine::SdlPlatform sdl(settings);
        std::string error;
        if (!sdl.Open(error)) {
            std::fprintf(stderr, "bench_game_window: %s\n", error.c_str());
            return 1;
        }
        sdl.renderer().SetSceneryLayerEnabled(o.sceneryLayer);
        sdl.renderer().SetDrawProfiling(o.drawList);
        MeasuredWindow window(sdl, o.paced);
        window.profiling = o.drawList;
        window.listFrame = o.drawFrame;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(
            o.frameLog.empty() ? nullptr : std::fopen(o.frameLog.c_str(), "w"), &std::fclose);
        window.frameLog = log.get();
        engine::Scene scene;
        engine::Application app(window, scene);
        engine::automation::Runner runner(app);
        const content::MainScene game = content::BuildMainScene(scene);
        content::RegisterAutomation(runner, game);
        runner.SetScreenshot([&](const std::string& path, std::string& e) {
            return window.SaveScreenshot(path, e);
        });
        refused = o.mode == "play" ? Play(o, runner, app, window) : Script(o, runner, window);
        if (refused.empty() && window.recorded() == 0) refused = "no frame was measured";
        if (refused.empty() && o.drawList) window.PrintProfile();
        if (refused.empty()) window.Print();
        scene.DestroyAll();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    if (!refused.empty()) {
        std::fprintf(stderr, "bench_game_window: refused: %s\n", refused.c_str());
        return 3;
    }
    return 0;
}
