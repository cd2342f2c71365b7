// The fight: a bomb carried into the fight zone, the shot or the slide back, and the outcomes.
#include "board/Cell.h"
#include "board/CellView.h"
#include "board/EventManager.h"
#include "board/LevelGrids.h"
#include "economy/Merging.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

class FightScenario : public GameScenario {
  protected:
    // A bomb bought into the player's cell 0 and picked up again, the pointer held.
    void PickUpABomb() {
        Settle();
        Drag("shop:Bomb", "cell:player:0");  // the first press: the opponent's script starts
        ASSERT_EQ(At("player.0.item.type"), "Bomb");
        Wait(0.8);  // the first opponent's home arrives in its cell 3 1 s after the start
        ASSERT_EQ(At("opponent.3.item.type"), "Home");
        Do(R"({"press": "cell:player:0"})");
        ASSERT_EQ(At("hud.fightZone"), true);
    }
    void EnterTheFight() {
        Do(R"({"move": "zone:fight", "seconds": 0.2})");
        ASSERT_EQ(At("camera.fightPriority"), 11);
        Wait(0.7);  // the view blends over to the fight camera
    }
    bool Warned(int opponentCell) const {
        const CellView* view = LevelGrids::Instance()->opponentGrid[opponentCell]->_view.get();
        return view && view->_warning && view->_warning->activeSelf();
    }
};

TEST_F(FightScenario, TheFightZoneStartsTheFightAndAReleaseOverAnOpponentCellFires) {
    PickUpABomb();
    EnterTheFight();
    EXPECT_EQ(At("hud.fightZone"), false);
    EXPECT_EQ(At("hud.shopBar"), false);
    EXPECT_EQ(At("hud.endFightZone"), true);

    Do(R"({"release": "cell:opponent:3"})");
    EXPECT_EQ(At("camera.fightPriority"), 9);
    EXPECT_EQ(At("hud.shopBar"), true);
    EXPECT_EQ(At("hud.endFightZone"), false);
    EXPECT_EQ(At("player.0.item"), nullptr);  // used up at once
    EXPECT_TRUE(Warned(3));
    Wait(1.2);
    EXPECT_EQ(At("opponent.3.item.destroyed"), false);
    Wait(0.15);
    EXPECT_EQ(At("opponent.3.item.destroyed"), true);
    EXPECT_FALSE(Warned(3));
}

TEST_F(FightScenario, SlidingIntoTheEndFightZoneCallsTheAttackOffAndTheBombGoesBack) {
    PickUpABomb();
    EnterTheFight();
    Do(R"({"move": "zone:endFight", "seconds": 0.2})");
    EXPECT_EQ(At("camera.fightPriority"), 9);
    EXPECT_EQ(At("hud.shopBar"), true);
    EXPECT_EQ(At("hud.endFightZone"), false);
    Wait(0.7);
    Do(R"({"release": "cell:opponent:3"})");
    EXPECT_EQ(At("player.0.item.type"), "Bomb");
    EXPECT_EQ(At("hud.fightZone"), false);
    EXPECT_FALSE(Warned(3));
    Wait(2);
    EXPECT_EQ(At("opponent.3.item.destroyed"), false);
}

TEST_F(FightScenario, AWinShowsTheLevelUpPanelStoresTheNextIndexAndNextLevelStartsIt) {
    PickUpABomb();  // the pick-up press, after frame 30, started the game
    EXPECT_EQ(At("level.started"), true);
    EnterTheFight();
    Do(R"({"release": "cell:opponent:3"})");
    Wait(1.35);
    EXPECT_EQ(At("hud.levelUp"), false);
    Wait(0.15);  // the win comes 0.1 s after the strike
    EXPECT_EQ(At("hud.levelUp"), true);
    EXPECT_EQ(At("prefs.CurrentLevel"), 3);
    EXPECT_EQ(At("level.started"), false);
    EXPECT_EQ(At("level.index"), 2);
    EXPECT_EQ(At("hud.tutorialPanel"), false);  // the win's praise stands in its place
    // Behind the panel the purse holds still: the decided level pays no more.
    const int purse = Purse();
    Wait(5);
    EXPECT_EQ(Purse(), purse);

    Do(R"({"tap": "button:next"})");
    EXPECT_EQ(At("hud.levelUp"), false);
    EXPECT_EQ(At("hud.tutorialPanel"), true);
    EXPECT_EQ(At("level.started"), true);
    EXPECT_EQ(At("level.index"), 3);
    EXPECT_EQ(At("level.label"), "Lv. 4");
    h.Step();
    EXPECT_EQ(At("level.entry"), 3);
    EXPECT_EQ(At("prices.Bomb"), 180);
    EXPECT_EQ(At("opponent.3.item"), nullptr);
}

TEST_F(FightScenario, ALossShowsTheGameOverPanelATenthLaterAndReplayStartsTheLevelAgain) {
    Settle();
    Do(R"({"tap": {"x": 20, "y": 560}})");  // a first press off the board starts the game
    ASSERT_EQ(At("level.started"), true);
    // The first level's opponent fires once, at 23 s, at the only item: the starting home.
    double lostAt = -1;
    EventManager::Instance()->Loss.Add([&] { lostAt = h.time(); });
    ASSERT_TRUE(h.StepUntil([&] { return lostAt >= 0; }, 60 * 30));
    EXPECT_EQ(At("hud.gameOver"), false);
    Wait(0.08);
    EXPECT_EQ(At("hud.gameOver"), false);
    Wait(0.04);
    EXPECT_EQ(At("hud.gameOver"), true);
    EXPECT_EQ(At("level.started"), false);
    EXPECT_EQ(At("prefs.CurrentLevel"), 2);  // as stored before the level
    const int purse = Purse();
    Wait(5);
    EXPECT_EQ(Purse(), purse);

    Do(R"({"tap": "button:replay"})");
    EXPECT_EQ(At("hud.gameOver"), false);
    EXPECT_EQ(At("level.started"), true);
    EXPECT_EQ(At("level.index"), 2);
    h.Step(2);
    EXPECT_EQ(At("level.entry"), 2);
    EXPECT_EQ(At("player.1.item.destroyed"), false);
    EXPECT_EQ(At("prices.Home"), 195);
    // A loss, then the replay's new start of the same level.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"started Level_2", "finished false Level_2",
                                                   "started Level_2"}));
}

// The second authored level's opponent fires every few seconds at the first of the player's
// occupied cells: a bomb in cell 0, beside the starting home in cell 1, is its target.
// Called off in the end-fight zone, the bomb is back on its own cell at once, wherever the
// finger then lifts: where the zone was (the shop bar's place), over another own cell, or over
// the enemy.
class CalledOff : public FightScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(CalledOff, TheBombGoesBackToItsOwnCellWhereverTheFingerLifts) {
    PickUpABomb();
    EnterTheFight();
    Do(R"({"move": "zone:endFight", "seconds": 0.2})");
    EXPECT_EQ(At("player.0.item.type"), "Bomb");
    EXPECT_EQ(At("hud.fightZone"), false);
    Wait(0.7);  // the view is back
    Do(std::string(R"({"release": )") + GetParam() + "}");
    for (size_t i = 2; i < At("player").size(); ++i)  // beside the home in cell 1
        EXPECT_TRUE(At("player." + std::to_string(i) + ".item").is_null()) << i;
    EXPECT_EQ(At("player.0.item.type"), "Bomb");
    EXPECT_EQ(At("events.Shot"), 0);
    EXPECT_EQ(At("events.MoveConsumable"), 0);
}

INSTANTIATE_TEST_SUITE_P(Lifts, CalledOff,
                         ::testing::Values(R"({"x": 270, "y": 150})", R"("cell:player:4")",
                                           R"("cell:opponent:3")"));

// A flick: the finger reaches the fight zone and lifts in the next frame, or in the same frame,
// before the zone has heard the pointer enter.
class Flick : public FightScenario, public ::testing::WithParamInterface<bool> {};

TEST_P(Flick, IntoTheFightZoneFiresLikeASlowerDrag) {
    PickUpABomb();
    // Opponent cell 3 as the shot's ray finds it from the board's view: the point at which the
    // drag's cell ray would find it, less that ray's lift.
    engine::automation::Target target;
    target.name = "cell:opponent:3";
    std::string why;
    const auto aimed = runner.Resolve(target, engine::automation::Gesture::Release, why);
    ASSERT_TRUE(aimed) << why;
    const engine::Vector2 at = *aimed + engine::Vector2(0, Merging::kCellRayLift);
    if (GetParam()) {
        h.app().OverridePointer(at, true);
        h.Step();
    }
    h.app().OverridePointer(at, false);
    h.Step();
    EXPECT_EQ(At("events.FightStart"), 1);
    EXPECT_EQ(At("events.FightEnd"), 1);
    EXPECT_EQ(At("player.0.item"), nullptr);  // used up
    EXPECT_TRUE(Warned(3));
    EXPECT_EQ(At("camera.fightPriority"), 9);
    EXPECT_EQ(At("hud.shopBar"), true);
    EXPECT_EQ(At("hud.fightZone"), false);
}

INSTANTIATE_TEST_SUITE_P(LiftedInTheNextOrTheSameFrame, Flick, ::testing::Bool());

// Carried into the fight zone before the strike (aiming), or only picked up.
class BombLostInTheHand : public GameScenario, public ::testing::WithParamInterface<bool> {
  protected:
    BombLostInTheHand() : GameScenario(kFirstAuthored + 1) {}
};

TEST_P(BombLostInTheHand, TheDragEndsCleanlyWhenTheCarriedBombIsStruck) {
    Settle();
    Drag("shop:Bomb", "cell:player:0");
    ASSERT_EQ(At("player.0.item.type"), "Bomb");
    Do(R"({"press": "cell:player:0"})");
    if (GetParam()) {
        Do(R"({"move": "zone:fight", "seconds": 0.2})");
        ASSERT_EQ(At("camera.fightPriority"), 11);
    }
    ASSERT_TRUE(h.StepUntil([&] { return At("player.0.item").is_null(); }, 60 * 15));
    h.Step();
    // Still held, yet the view, the shop and the zones are as after any drop.
    EXPECT_EQ(At("camera.fightPriority"), 9);
    EXPECT_EQ(At("hud.endFightZone"), false);
    EXPECT_EQ(At("hud.fightZone"), false);
    EXPECT_EQ(At("hud.shopBar"), true);
    const json shots = At("events.Shot");
    Do(R"({"release": {"x": 270, "y": 700}})");
    EXPECT_EQ(At("events.Shot"), shots);
    // Once the view is back, the next press is a drag like any other.
    Wait(0.7);
    Drag("cell:player:1", "cell:player:2");
    EXPECT_EQ(At("player.2.item.type"), "Home");
}

INSTANTIATE_TEST_SUITE_P(AimingOrPickedUp, BombLostInTheHand, ::testing::Bool());

// The same opponent, with the bomb in cell 2: the starting home in cell 1 is its target. The
// bomb is carried into the fight (aiming) or left where it is.
class WarnedWhileAiming : public BombLostInTheHand {
  protected:
    HeardSounds heard;
};

TEST_P(WarnedWhileAiming, OnlyTheFightViewShowsTheCardWhichNamesTheItemAndTheTimeLeft) {
    const bool aiming = GetParam();
    Settle();
    Drag("shop:Bomb", "cell:player:2");
    if (aiming) {
        Do(R"({"press": "cell:player:2"})");
        Do(R"({"move": "zone:fight", "seconds": 0.2})");
        ASSERT_EQ(At("camera.fightPriority"), 11);
    }
    EXPECT_EQ(At("hud.threat.shown"), false);
    const size_t pulses = haptics.pulses().size();
    ASSERT_TRUE(h.StepUntil([&] { return At("player.1.warned").get<bool>(); }, 60 * 15));
    EXPECT_EQ(At("hud.threat.shown"), aiming);
    const json started = At("sound.started");  // the warning is heard, aiming or not
    EXPECT_NE(std::find(started.begin(), started.end(), "ShotWarning"), started.end()) << started;
    if (aiming) {
        EXPECT_EQ(At("hud.threat.cell"), 1);
        EXPECT_EQ(At("hud.threat.text"), "Your home is hit in 1.3 s!");
        ASSERT_EQ(haptics.pulses().size(), pulses + 1);
        EXPECT_EQ(haptics.pulses().back().preset, engine::HapticPreset::RigidImpact);
        Wait(0.5);
        EXPECT_EQ(At("hud.threat.text"), "Your home is hit in 0.8 s!");
    }
    EXPECT_EQ(haptics.pulses().size(), pulses + (aiming ? 1 : 0));  // one pulse per warning
    ASSERT_TRUE(h.StepUntil([&] { return !At("player.1.warned").get<bool>(); }, 60 * 2));
    EXPECT_EQ(At("hud.threat.shown"), false);
    EXPECT_EQ(At("player.1.item.destroyed"), true);
    EXPECT_EQ(At("hud.threat.strikesLanded"), 1);
    EXPECT_EQ(At("hud.threat.strikesLandedWhileAiming"), aiming ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(AimingOrNot, WarnedWhileAiming, ::testing::Bool());

}  // namespace
}  // namespace scenario
