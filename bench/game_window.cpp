// The game itself in the real window: the first authored level in steady play (the board, the
// starting home paying out, the opponent building, the HUD, the camera brain), at 540 x 960.
// Compared with bench_bare_window by bench/render_vs_bare.sh.
//
//   bench_game_window [FRAMES]           unpaced: prints "game frame: M ms over N frames ..."
//   bench_game_window --paced [FRAMES]   at the game's 60 frames a second: prints
//                                        "game paced: C s CPU per second over N frames ..."
//
// The paced figure is the process's processor time (every thread, user and system, from
// getrusage) over the wall time of those frames: what the game costs the battery while it is
// played. The first 120 frames (two seconds of play: the cells' pop-in, the first payouts and
// the opponent's first home) are left out of both.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/support/SteadyPlay.h"
#include "content/scene/MainScene.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    const bool paced = argc > 1 && std::strcmp(argv[1], "--paced") == 0;
    const int countArg = paced ? 2 : 1;
    const long frames = argc > countArg ? std::strtol(argv[countArg], nullptr, 10) : 600;
    constexpr long kWarmUp = 120;
    engine::MemoryPreferenceStore prefs;
    prefs.SetInt("CurrentLevel", 2);  // past the tutorials
    engine::PreferenceStore::SetCurrent(&prefs);
    int status = 0;
    {
        engine::SdlPlatformSettings settings;
        settings.title = "Grid Siege: game frame";
        settings.savePreferencesOnQuit = false;
        engine::SdlPlatform platform(settings);
        std::string error;
        if (!platform.Open(error)) {
            std::fprintf(stderr, "bench_game_window: %s\n", error.c_str());
            return 1;
        }
        engine::Scene scene;
        engine::Application app(platform, scene);
        const content::MainScene game = content::BuildMainScene(scene);
        app.RunFrames(kWarmUp);
        const int coinsBefore = game.player->GetCoinCount();
        // The game asks for 60 frames a second on its first frame; a rate no machine reaches
        // turns pacing off for the unpaced figure.
        if (!paced) engine::Time::SetTargetFrameRate(1000000);
        using clock = std::chrono::steady_clock;
        const engine::GlRenderer& gl = platform.renderer();
        const uint64_t drawnStart = gl.frameNumber(), sceneryStart = gl.sceneryDraws();
        const double cpuStart = ProcessorSeconds();
        const clock::time_point start = clock::now();
        long n = 0;
        while (n < frames && app.Frame()) ++n;
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        const double cpu = ProcessorSeconds() - cpuStart;
        // How many frames were drawn (the others looked like the one on screen and were kept)
        // and how often the scenery layer was drawn again.
        const auto drawn = static_cast<unsigned long long>(gl.frameNumber() - drawnStart);
        const auto scenery = static_cast<unsigned long long>(gl.sceneryDraws() - sceneryStart);
        if (n == 0 || !bench::SteadyPlay(game, coinsBefore)) {
            std::fprintf(stderr, "bench_game_window: not steady play (no payout or an empty "
                                 "opponent grid)\n");
            status = 1;
        } else if (paced)
            std::printf(
                "game paced: %.3f s CPU per second over %ld frames (%llu drawn, scenery "
                "drawn %llu times)\n",
                cpu / (ms / 1000), n, drawn, scenery);
        else
            std::printf(
                "game frame: %.3f ms over %ld frames (%llu drawn, scenery drawn %llu "
                "times)\n",
                ms / n, n, drawn, scenery);
        scene.DestroyAll();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    return status;
}
