/*
 * Plays levels with the automatic player and reports how it did. RunAutoplay picks the levels,
 * calls PlayOnce once per run, folds each outcome into that level's LevelStats, and prints a line
 * per run, then a table and totals. A run starts from its level number and seed: PlayOnce stores
 * the level, seeds the random source, and only then builds the scene that reads them. The
 * preference store and random source are global to the process, so runs go strictly one after
 * another.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "content/autoplay/AutoPlayer.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/RunBackends.h"
#include "engine/services/Analytics.h"
#include "ui/PauseController.h"

namespace gridsiege {
namespace {

// The comparison is exact, so changing either default alone stops the build. The 1.2 quoted in the
// usage text is not covered and has to be edited by hand.
static_assert(AutoplaySettings{}.reaction == content::AutoPlayer::kDefaultReaction,
              "the command line's default reaction is the autoplayer's own");

using content::AutoPlayer;

// Runs that end neither won nor lost count in runs only, so wins + losses can be less than runs.
struct LevelStats {
    int level = 0;
    int runs = 0, wins = 0, losses = 0;
    std::vector<double> winSeconds;
    long frames = 0;
    int strikes = 0, strikesWhileAiming = 0;  // the opponent's, on the player's items
};

// "Tutorial", "Tutorial2", "Level0AI" ... "Level9AI" for the entries; "random" past them.
std::string EntryName(int level) {
    // Every level from kCatalogueSize up becomes -1, which matches none of the cases below and
    // ends as "random".
    const int entry = level < content::kCatalogueSize ? level : -1;
    if (entry == 0) return "Tutorial";
    if (entry == 1) return "Tutorial2";
    if (entry >= content::kFirstAuthoredEntry)
        return "Level" + std::to_string(entry - content::kFirstAuthoredEntry) + "AI";
    return "random";
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Takes its list by value, so sorting leaves the caller's order alone. 3, 9, 5, 7 sorts to 3, 5,
// 7, 9 and gives (5 + 7) / 2 = 6.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A dash stands for "nothing to divide by", which differs from 0 %; 1 of 3 gives "33 %".
std::string Share(int part, int whole) {
    return whole == 0 ? std::string("-") : Fixed(100.0 * part / whole, 0) + " %";
}

AutoPlayer::Outcome PlayOnce(int level, unsigned seed, const AutoplaySettings& settings,
                             engine::Platform& platform) {
    // Declared before the backends that point to it, so it is destroyed after them.
    engine::MemoryPreferenceStore prefs;
    const engine::InstalledBackends backends({.preferences = &prefs});
    prefs.SetInt("CurrentLevel", level);
    // Seeding comes before the scene is built, so that draws made while building also follow the
    // seed.
    engine::Random::InitState(seed);
    AutoPlayer::Outcome outcome;
    {
        // The inner scope ends the player, runner, application and scene while the preference
        // store is still installed; the outcome is declared outside to survive it.
        engine::Scene scene;
        engine::Application app(platform, scene);
        engine::automation::Runner runner(app);
        // BuildGame refills one static description on each call, so the scene of one run must be
        // finished with before the next is built.
        BuildGame(scene, runner);
        // The autoplayer plays on in a window the person has switched away from.
        if (PauseController* pause = PauseController::Instance())
            pause->_pauseWhenUnfocused = false;
        AutoPlayer player(runner, app, seed, settings.reaction);
        outcome = player.Play(settings.maxSeconds);
    }
    return outcome;
}

}  // namespace

int RunAutoplay(const AutoplaySettings& settings, engine::Platform& platform, std::ostream& out) {
    // The level analytics of these runs go nowhere.
    engine::AnalyticsBackend* analytics = engine::Analytics::backend();
    engine::Analytics::SetBackend(nullptr);

    std::vector<int> levels;
    if (settings.level)
        levels.push_back(*settings.level);
    else
        for (int i = 0; i < content::kCatalogueSize; ++i) levels.push_back(i);

    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<LevelStats> table;
    double gameSeconds = 0;
    for (int level : levels) {
        LevelStats stats;
        stats.level = level;
        for (int r = 0; r < settings.runs; ++r) {
            // Every level meets the same seeds: seed 1 with 3 runs gives 1, 2 and 3. Unsigned
            // addition wraps past the maximum.
            const unsigned seed = settings.seed + static_cast<unsigned>(r);
            const AutoPlayer::Outcome o = PlayOnce(level, seed, settings, platform);
            ++stats.runs;
            stats.frames += o.frames;
            stats.strikes += o.strikesLanded;
            stats.strikesWhileAiming += o.strikesLandedWhileAiming;
            // Sixty frames make one second of game time, so 18000 frames add 300 s.
            gameSeconds += static_cast<double>(o.frames) / 60.0;
            if (o.result == AutoPlayer::Result::Won) {
                ++stats.wins;
                stats.winSeconds.push_back(o.seconds);
            } else if (o.result == AutoPlayer::Result::Lost) {
                ++stats.losses;
            }
            // Level and seed are printed so that one run can be repeated alone: level 4 with seed
            // 3 is --level 4 --seed 3, given the same reaction.
            out << "level " << level << " (" << EntryName(level) << ") seed " << seed << ": "
                << AutoPlayer::Name(o.result) << " after " << Fixed(o.seconds, 2) << " s of play, "
                << o.frames << " frames, " << o.actions << " gestures\n";
        }
        table.push_back(std::move(stats));
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    out << "\n| level | entry | runs | won | lost | win rate | median time to a win (s) "
           "| shots landed | of them while aiming |\n"
        << "|---:|---|---:|---:|---:|---:|---:|---:|---:|\n";
    int strikes = 0, strikesWhileAiming = 0;
    for (const LevelStats& s : table) {
        // The divisor is at least 1, so a level with no runs prints 0 % rather than dividing by
        // zero.
        out << "| " << s.level << " | " << EntryName(s.level) << " | " << s.runs << " | " << s.wins
            << " | " << s.losses << " | " << Fixed(100.0 * s.wins / std::max(1, s.runs), 0)
            << " % | " << (s.winSeconds.empty() ? std::string("-") : Fixed(Median(s.winSeconds), 1))
            << " | " << s.strikes << " | " << s.strikesWhileAiming << " ("
            << Share(s.strikesWhileAiming, s.strikes) << ") |\n";
        strikes += s.strikes;
        strikesWhileAiming += s.strikesWhileAiming;
    }
    out << "\n"
        << strikes << " of the opponent's shots landed on an item of the player's, "
        << strikesWhileAiming << " of them (" << Share(strikesWhileAiming, strikes)
        << ") warned while the player was aiming\n";
    // The tiny lower bound on wall time keeps the ratio finite; 600 s of game in 2 s of wall time
    // prints 300.
    out << "\n"
        << Fixed(gameSeconds, 1) << " s of game time in " << Fixed(wall, 2) << " s of wall time ("
        << Fixed(gameSeconds / std::max(wall, 1e-9), 0) << " times real time)\n";

    engine::Analytics::SetBackend(analytics);
    return 0;
}

}  // namespace gridsiege
