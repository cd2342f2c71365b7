// The game itself in the real window, unpaced: the first authored level in steady play (the
// board, the starting home paying out, the opponent building, the HUD, the camera brain), drawn
// at 540 x 960. Compared with bench_bare_window by bench/render_vs_bare.sh.
//
//   bench_game_window [FRAMES]    prints "game frame: M ms over N frames"
//
// The first 120 frames (two seconds of play: the cells' pop-in, the first payouts and the
// opponent's first home) are left out of the mean.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/scene/MainScene.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 600;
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
        content::BuildMainScene(scene);
        app.RunFrames(kWarmUp);
        // The game asks for 60 frames a second on its first frame; a rate no machine reaches
        // turns pacing off for the measurement.
        engine::Time::SetTargetFrameRate(1000000);
        using clock = std::chrono::steady_clock;
        const clock::time_point start = clock::now();
        long n = 0;
        while (n < frames && app.Frame()) ++n;
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        if (n > 0)
            std::printf("game frame: %.3f ms over %ld frames\n", ms / n, n);
        else
            status = 1;
        scene.DestroyAll();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    return status;
}
