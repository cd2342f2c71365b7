// gs_soak: random pointer play on every catalogue entry, checking after every step that the
// game still holds together: the purse never negative, every cell holding at most one item
// that knows its cell, every dump field present, a sane level index, a game that answers. Then
// the same on every stage of the kit gallery: every step answered, the gallery's dump fields
// present, the stage shown one of the gallery's (or none: the list, after a tap on Back).
//
//   gs_soak [--seconds S] [--minutes N] [--seed S]
//
// --seconds: game seconds per entry in one pass (default 120); --minutes: keep making passes,
// with new seeds, until N minutes of wall time have gone (default: one pass). Prints each
// entry's game seconds and faults, and exits 1 when any fault was found.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/LevelGrids.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageList.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/Analytics.h"
#include "flow/LevelManager.h"

namespace {

using engine::automation::Step;
using json = nlohmann::json;

struct Settings {
    double secondsPerEntry = 120;
    double minutes = 0;
    unsigned seed = 1;
};

// The dump fields scripts rely on; each must be there after every step.
const char* const kRequiredPaths[] = {
    "frame",
    "time",
    "level.index",
    "level.label",
    "level.entry",
    "level.started",
    "purse",
    "prices.Home",
    "prices.Bomb",
    "prices.Tools",
    "player",
    "opponent",
    "opponentEnded",
    "hud.levelUp",
    "hud.gameOver",
    "hud.coins",
    "hud.buttons.Home",
    "hud.hints",
    "hud.hapticsOn",
    "camera.fightPriority",
    "prefs",
};

class Soak {
  public:
    Soak(engine::automation::Runner& runner, engine::Application& app, unsigned seed,
         bool gallery = false)
        : runner_(runner), app_(app), random_(seed), gallery_(gallery) {}

    // Plays until `seconds` of game time have passed; returns the faults found.
    std::vector<std::string> Play(double seconds) {
        while (app_.scene().clock().time < seconds && faults_.size() < 10 &&
               !app_.quitRequested()) {
            for (const Step& step : NextGesture()) {
                // A refused step (a target not on screen now) is not a fault, only counted.
                const auto result = runner_.Run(step);
                ++(result.status == engine::automation::StepResult::Status::Ok ? ran : refused);
                Check();
            }
        }
        return faults_;
    }

    long ran = 0, refused = 0;

  private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    double Seconds(double most) { return most * (random_() % 1000) / 1000.0; }

    engine::automation::Target RandomTarget() {
        static const char* const kNames[] = {"shop:Home",     "shop:Bomb",     "shop:Tools",
                                             "zone:fight",    "zone:endFight", "button:next",
                                             "button:replay", "toggle:haptics"};
        engine::automation::Target t;
        switch (Below(4)) {
            case 0:
                t.name = "cell:player:" + std::to_string(Below(12));
                break;
            case 1:
                t.name = "cell:opponent:" + std::to_string(Below(12));
                break;
            case 2:
                t.name = kNames[Below(std::size(kNames))];
                break;
            default:
                t.isPixels = true;
                t.pixels = {static_cast<float>(Below(540)), static_cast<float>(Below(960))};
        }
        return t;
    }

    std::vector<Step> NextGesture() {
        std::vector<Step> steps;
        auto add = [&](Step::Kind kind) -> Step& {
            Step& s = steps.emplace_back();
            s.kind = kind;
            s.index = ++index_;
            return s;
        };
        if (Below(3) == 0) {
            add(Step::Kind::Tap).target = RandomTarget();
        } else {
            add(Step::Kind::Press).target = RandomTarget();
            Step& move = add(Step::Kind::Move);
            move.target = RandomTarget();
            move.seconds = Seconds(0.6);
            add(Step::Kind::Release).target = RandomTarget();
        }
        add(Step::Kind::Wait).seconds = Seconds(1.5);
        return steps;
    }

    void Fault(const std::string& what) {
        faults_.push_back("frame " + std::to_string(app_.scene().clock().frameCount) + ": " + what);
    }

    void Check() {
        json dump;
        try {
            dump = runner_.Dump();
        } catch (const std::exception& e) {
            return Fault(std::string("the dump failed: ") + e.what());
        }
        if (gallery_) return CheckGallery(dump);
        for (const char* path : kRequiredPaths)
            if (!engine::automation::Lookup(dump, path))
                Fault(std::string("dump field missing: ") + path);
        if (const json* purse = engine::automation::Lookup(dump, "purse");
            purse && purse->get<double>() < 0)
            Fault("negative purse " + purse->dump());
        if (const json* index = engine::automation::Lookup(dump, "level.index");
            index && (index->get<int>() < 0 || index->get<int>() > LevelManager::MaxLevelIndex))
            Fault("level index " + index->dump());
        CheckCells();
    }

    void CheckGallery(const json& dump) {
        const json* stage = engine::automation::Lookup(dump, "gallery.stage");
        if (!stage || !engine::automation::Lookup(dump, "gallery.stages"))
            return Fault("gallery dump fields missing");
        if (stage->is_null()) return;
        if (!stage->is_string() || !content::gallery::FindGalleryStage(stage->get<std::string>()))
            Fault("an open stage the gallery does not list: " + stage->dump());
    }

    void CheckCells() {
        const LevelGrids* grids = LevelGrids::Instance();
        if (!grids) return;  // the frame of a level swap
        std::set<const Consumable*> held;
        for (const auto* side : {&grids->playerGrid, &grids->opponentGrid})
            for (const engine::Ref<Cell>& cell : *side) {
                const Consumable* item = cell ? cell->GetConsumable() : nullptr;
                if (!item) continue;
                if (!held.insert(item).second) Fault("an item held by two cells");
                if (item->GetCell() != cell.get())
                    Fault("an item that names another cell than its own");
            }
    }

    engine::automation::Runner& runner_;
    engine::Application& app_;
    std::minstd_rand random_;
    size_t index_ = 0;
    std::vector<std::string> faults_;
    bool gallery_;
};

struct EntryReport {
    std::vector<std::string> faults;
    long ran = 0, refused = 0, frames = 0;
};

// One soak in a fresh scene with an in-memory store: `build` puts the game or a gallery stage
// into it.
template <class Build>
EntryReport SoakRun(int level, unsigned seed, double seconds, bool gallery,
                    engine::Platform& platform, Build build) {
    engine::MemoryPreferenceStore prefs;
    engine::PreferenceStore::SetCurrent(&prefs);
    prefs.SetInt("CurrentLevel", level);
    engine::Random::InitState(seed);
    EntryReport report;
    {
        engine::Scene scene;
        engine::Application app(platform, scene);
        engine::automation::Runner runner(app);
        build(scene, runner, app);
        Soak soak(runner, app, seed, gallery);
        report.faults = soak.Play(seconds);
        report.ran = soak.ran;
        report.refused = soak.refused;
        report.frames = scene.clock().frameCount;
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    return report;
}

// Prints one soak's line and its faults; returns the number of faults.
int Report(const std::string& what, const EntryReport& r) {
    std::cout << what << ": " << r.frames << " frames, " << r.ran << " steps run, " << r.refused
              << " refused, " << r.faults.size() << " faults\n";
    for (const std::string& f : r.faults) std::cout << "  " << f << '\n';
    return static_cast<int>(r.faults.size());
}

bool ParseArgs(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        char* end = nullptr;
        const double value = std::strtod(argv[++i], &end);
        if (*end || !(value >= 0)) return false;
        if (flag == "--seconds")
            s.secondsPerEntry = value;
        else if (flag == "--minutes")
            s.minutes = value;
        else if (flag == "--seed")
            s.seed = static_cast<unsigned>(value);
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ParseArgs(argc, argv, settings)) {
        std::cerr << "usage: gs_soak [--seconds S] [--minutes N] [--seed S]\n";
        return 2;
    }
    engine::Analytics::SetBackend(nullptr);
    engine::HeadlessPlatform platform;
    const auto start = std::chrono::steady_clock::now();
    auto minutesGone = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    };
    int faults = 0;
    double gameSeconds = 0;
    unsigned seed = settings.seed;
    do {
        for (int entry = 0; entry < content::kCatalogueSize; ++entry, ++seed) {
            const EntryReport r = SoakRun(
                entry, seed, settings.secondsPerEntry, false, platform,
                [](auto& scene, auto& runner, auto&) { gridsiege::BuildGame(scene, runner); });
            faults += Report("entry " + std::to_string(entry) + " seed " + std::to_string(seed), r);
            gameSeconds += r.frames / 60.0;
        }
        for (const content::gallery::GalleryStage* stage : content::gallery::GalleryStages()) {
            const EntryReport r =
                SoakRun(0, seed++, settings.secondsPerEntry / 4, true, platform,
                        [stage](auto& scene, auto& runner, engine::Application& app) {
                            gridsiege::BuildGallery(scene, runner, stage->name,
                                                    [&app] { app.RequestQuit(); });
                        });
            faults += Report(std::string("gallery ") + stage->name, r);
            gameSeconds += r.frames / 60.0;
        }
    } while (minutesGone() < settings.minutes);
    std::cout << "soak: " << faults << " faults in " << gameSeconds << " game seconds, "
              << minutesGone() * 60 << " s of wall time\n";
    return faults == 0 ? 0 : 1;
}
