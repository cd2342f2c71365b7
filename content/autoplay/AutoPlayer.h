#pragma once
// A simple player in code. It reads the state dump, decides, and acts through the automation
// runner's named targets, so every action takes the pointer path a person's finger takes
// (shop buttons, cells through the game's own rays, the fight zone). Each decision, in order:
//
//   1. dodge: an item on a cell under a shot warning (or any item while the dodge hint asks
//      for it) moves to a safe empty cell;
//   2. repair: a Tools item of level 0 is dragged onto a ruined home;
//   3. shoot: a bomb is carried into the fight and dropped on the opponent's best target
//      (an unshielded surviving item first, the highest level first); while it waits for the
//      view to reach the enemy it watches the card that stands in for its own side, and once
//      it notices a warning there it calls the attack off, to dodge;
//   4. merge: two equal items (type and level, below 2, none ruined) become one;
//   5. buy: tools while a home lies in ruins, else (saving up for it) a second home while
//      fewer than two stand, else a bomb while none is on the board, else a home, whichever of
//      those the purse covers and the shop shows, onto a safe empty cell;
//   otherwise it waits a tenth of a second and looks again.
//
// It makes no other use of the game's insides than the dump. Like a person it needs a moment
// to notice a warning and to think between gestures: those times come from its own generator,
// seeded with the run's seed apart from the game's random source, so a seeded run replays
// identically and different seeds play differently (a slow reaction lets a shot land).
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>

#include "engine/platform/Automation.h"

namespace content {

class AutoPlayer {
  public:
    enum class Result { Won, Lost, TimedOut };
    struct Outcome {
        Result result = Result::TimedOut;
        double seconds = 0;     // game time from the first press to the decision (or the cap)
        long frames = 0;        // frames run in all
        int actions = 0;        // gestures made
        int strikesLanded = 0;  // opponent's strikes that found a player's item
        int strikesLandedWhileAiming = 0;  // of those, warned while the player was aiming
    };

    // The longest time it takes to notice a shot warning, in seconds; each reaction is drawn
    // from a quarter of it up to it. The default, 1.2 s, is a person's: some warnings of 1.3 s
    // come too late.
    static constexpr double kDefaultReaction = 1.2;

    AutoPlayer(engine::automation::Runner& runner, engine::Application& app, unsigned seed = 1,
               double reaction = kDefaultReaction)
        : runner_(runner), app_(app), rng_(seed), reaction_(reaction) {}

    // Plays the level on the board from the start of the scene until it is won or lost, or
    // `maxSeconds` of game time have passed since the first press.
    Outcome Play(double maxSeconds);

    static const char* Name(Result result);

  private:
    bool Act(const nlohmann::json& dump);
    bool Dodge(const nlohmann::json& dump);
    bool Repair(const nlohmann::json& dump);
    bool Shoot(const nlohmann::json& dump);
    bool Merge(const nlohmann::json& dump);
    bool Buy(const nlohmann::json& dump);

    bool Drag(const std::string& from, const std::string& to);
    bool Fire(const std::string& bombCell, const std::string& target);
    // False when a warning on the threat card was noticed during the aim.
    bool AimWatchingTheThreatCard();
    bool Run(engine::automation::Step::Kind kind, const std::string& target, double seconds = 0);
    bool Tap(engine::Vector2 at);
    void Wait(double seconds);

    void Lift();

    double Uniform(double lo, double hi);

    engine::automation::Runner& runner_;
    engine::Application& app_;
    int actions_ = 0;
    std::mt19937 rng_;
    double reaction_;
    // Player cell -> (game time the warning was first seen, reaction time drawn for it).
    std::map<size_t, std::pair<double, double>> noticed_;
};

}  // namespace content
