// Both tutorials, with a wrong action at each step: the state it leaves must still show the
// player a way forward, and following it must still win the level.
#include <functional>

#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

// Each row of a table holds a mistake and its recovery as functions that act on the fixture. The
// fixture plays the tutorial correctly up to the row's step, makes the mistake, compares the
// listed state values, then runs the recovery and checks for the win. The name is declared here
// because the row type stores functions taking the fixture, while the fixture is itself
// parameterised on the row type. Every row gets its own fixture, so rows do not influence one
// another and their order is free.
class TutorialPlay;
using Play = std::function<void(TutorialPlay&)>;

// A path as At reads it, with the value it must have. Holding json lets numbers, flags, strings
// and null share one list; nullptr stands for a cell without an item.
struct Expectation {
    const char* path;
    json value;
};

struct WrongAction {
    // Also becomes part of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    int level;                       // catalogue entry: 0 the first tutorial, 1 the second
    // Steps count from 1, which means nothing has been played yet. PlayTo has moves up to step 4.
    int step;                        // the tutorial step reached before the wrong action
    Play wrong;                      // the wrong action
    std::vector<Expectation> after;  // what the player is shown then
    Play forward;                    // the way forward, ending with the level won
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the row type;
// without it a failing row would be printed as raw bytes.
void PrintTo(const WrongAction& row, std::ostream* out) {
    *out << row.name;
}

// The helpers are brought into the public part because the functions in the table are not members
// and could not call them otherwise.
class TutorialPlay : public GameScenario, public ::testing::WithParamInterface<WrongAction> {
  public:
    // GoogleTest sets the parameter before it constructs the fixture, so the row's level can
    // already be read here.
    TutorialPlay() : GameScenario(GetParam().level) {}
    using GameScenario::At;
    using GameScenario::Do;
    using GameScenario::Drag;
    using GameScenario::EarnUntil;

    // Plays the tutorial the right way up to the start of `step`.
    void PlayTo(int level, int step) {
        Settle();
        if (level == 0) {
            // The moves add up: step 3 buys the tools and repairs the home but leaves the bomb
            // unbought, and step 4 starts with the bomb on cell 2.
            if (step > 1) Drag("shop:Tools", "cell:player:0");
            if (step > 2) Drag("cell:player:0", "cell:player:1");
            if (step > 3) Drag("shop:Bomb", "cell:player:2");
        } else {
            // Step 4 starts with the merged home on cell 4, the shot already dodged, and no bomb
            // bought yet.
            if (step > 1) Drag("shop:Home", "cell:player:1");
            if (step > 2) Drag("cell:player:1", "cell:player:0");
            if (step > 3) Drag("cell:player:0", "cell:player:4");
        }
    }
    // Carries the bomb of `cell` into the fight and drops it on `target` (a target).
    void Shoot(const std::string& cell, const std::string& target) {
        // Both arguments are full target names, spliced between the raw string pieces:
        // cell:player:2 gives {"press": "cell:player:2"}.
        Do(R"({"press": ")" + cell + R"("})");
        Do(R"({"move": "zone:fight", "seconds": 0.2})");
        Wait(0.7);
        Do(R"({"release": ")" + target + R"("})");
        // Outlasts the delay before a strike lands, so callers can read the result at once.
        Wait(1.5);
    }
    // The cell must be free for the bomb, and the home must name the enemy cell where the
    // opponent's home stands. The win itself is checked by the test body.
    void BuyBombAndWin(const std::string& cell, const std::string& home) {
        EarnUntil(At("prices.Bomb").get<int>());
        Drag("shop:Bomb", cell);
        EXPECT_EQ(At("hud.hints.shooting"), true);
        Shoot(cell, home);
    }
};

const WrongAction kRows[] = {
    {"FirstToolsDroppedOnTheRuin",
     0,
     1,
     [](TutorialPlay& t) { t.Drag("shop:Tools", "cell:player:1"); },
     {{"purse", 130}, {"hud.buttons.Tools.shown", true}, {"hud.hints.toolCreating", true}},
     [](TutorialPlay& t) {
         // The refused drop cost nothing, so the untouched 130 coins still pay for the tools.
         t.Drag("shop:Tools", "cell:player:0");
         t.Drag("cell:player:0", "cell:player:1");
         t.BuyBombAndWin("cell:player:2", "cell:opponent:0");
     }},
    {"FirstToolsMovedInsteadOfUsed",
     0,
     2,
     [](TutorialPlay& t) { t.Drag("cell:player:0", "cell:player:4"); },
     {{"player.4.item.type", "Tools"}, {"hud.hints.toolUsing", true}},
     [](TutorialPlay& t) {
         t.Drag("cell:player:4", "cell:player:1");
         t.BuyBombAndWin("cell:player:2", "cell:opponent:0");
     }},
    {"FirstBombCarriedOffTheGrid",
     0,
     3,
     [](TutorialPlay& t) { t.Drag("shop:Bomb", "ui:LevelLabel"); },
     {{"player.2.item", nullptr},
      {"hud.buttons.Bomb.shown", true},
      {"hud.hints.bombCreating", true}},
     [](TutorialPlay& t) { t.BuyBombAndWin("cell:player:2", "cell:opponent:0"); }},
    {"FirstBombDroppedOnAnEmptyEnemyCell",
     0,
     4,
     [](TutorialPlay& t) { t.Shoot("cell:player:2", "cell:opponent:4"); },
     {{"player.2.item", nullptr},
      {"opponent.0.item.destroyed", false},
      {"hud.buttons.Bomb.shown", true},
      {"hud.hints.bombCreating", true},
      {"hud.hints.shooting", false}},
     [](TutorialPlay& t) { t.BuyBombAndWin("cell:player:2", "cell:opponent:0"); }},
    {"FirstFightLeftWithoutAShot",
     0,
     4,
     [](TutorialPlay& t) {
         // The pointer enters the fight and leaves it again in one press, so the release over the
         // shop bar fires nothing and the bomb must be back on cell 2.
         t.Do(R"({"press": "cell:player:2"})");
         t.Do(R"({"move": "zone:fight", "seconds": 0.2})");
         t.Do(R"({"move": "zone:endFight", "seconds": 0.2})");
         t.Do(R"({"release": "ui:ShopBar"})");
     },
     {{"player.2.item.type", "Bomb"}, {"hud.shopBar", true}, {"hud.hints.shooting", true}},
     [](TutorialPlay& t) { t.Shoot("cell:player:2", "cell:opponent:0"); }},
    {"SecondHomeMovedBeforeBuying",
     1,
     1,
     [](TutorialPlay& t) { t.Drag("cell:player:0", "cell:player:3"); },
     {{"player.3.item.type", "Home"},
      {"hud.hints.homeCreating", true},
      {"hud.buttons.Bomb.shown", false}},
     [](TutorialPlay& t) {
         // The start home now waits on cell 3, which leaves cell 0 free for the new one. Merging 3
         // onto 0 puts the result on the cell the scripted shot aims at, and the move to cell 4
         // then dodges it.
         t.Drag("shop:Home", "cell:player:0");
         t.Drag("cell:player:3", "cell:player:0");
         EXPECT_EQ(t.At("hud.hints.dodging"), true);
         t.Drag("cell:player:0", "cell:player:4");
         EXPECT_EQ(t.At("opponent.1.item"), nullptr);  // the scripted shot came
         EXPECT_EQ(t.At("hud.hints.dodging"), false);
         t.BuyBombAndWin("cell:player:2", "cell:opponent:0");
     }},
    {"SecondNewHomeMovedInsteadOfMerged",
     1,
     2,
     [](TutorialPlay& t) { t.Drag("cell:player:1", "cell:player:5"); },
     {{"player.5.item.type", "Home"}, {"hud.hints.toolUsing", true}, {"opponent.1.item", nullptr}},
     [](TutorialPlay& t) {
         // A merge from cell 5 must count just as one from cell 1 does, and it ends on cell 0,
         // ready for the usual dodge.
         t.Drag("cell:player:5", "cell:player:0");
         t.Drag("cell:player:0", "cell:player:4");
         t.BuyBombAndWin("cell:player:2", "cell:opponent:0");
     }},
    {"SecondHomeDroppedBackOnItsCell",
     1,
     3,
     [](TutorialPlay& t) { t.Drag("cell:player:0", "cell:player:0"); },
     {{"player.0.item.type", "Home"},
      {"hud.hints.dodging", true},
      {"opponent.1.item.type", "Bomb"}},
     [](TutorialPlay& t) {
         // Dropping the home on its own cell was no dodge and left the opponent's bomb waiting;
         // this move is the one that draws the shot.
         t.Drag("cell:player:0", "cell:player:4");
         t.BuyBombAndWin("cell:player:2", "cell:opponent:0");
     }},
    {"SecondBombDroppedOnAnEmptyEnemyCell",
     1,
     4,
     [](TutorialPlay& t) {
         // Unlike in the first tutorial, step 4 begins without a bomb, so the mistake has to earn
         // and buy one before wasting it.
         t.EarnUntil(t.At("prices.Bomb").get<int>());
         t.Drag("shop:Bomb", "cell:player:2");
         t.Shoot("cell:player:2", "cell:opponent:5");
     },
     {{"player.2.item", nullptr},
      {"hud.buttons.Bomb.shown", true},
      {"hud.hints.bombCreating", true}},
     [](TutorialPlay& t) { t.BuyBombAndWin("cell:player:2", "cell:opponent:0"); }},
};

TEST_P(TutorialPlay, AWrongActionLeavesAWayForward) {
    const WrongAction& row = GetParam();
    PlayTo(row.level, row.step);
    row.wrong(*this);
    // Read straight after the mistake with no extra wait, so any time a row needs must pass inside
    // its own action.
    for (const Expectation& e : row.after) EXPECT_EQ(At(e.path), e.value) << e.path;
    row.forward(*this);
    EXPECT_EQ(At("hud.levelUp"), true);
    EXPECT_EQ(At("hud.gameOver"), false);
}

// Uses the row's name in place of the default index, so a failing test tells which mistake it
// played.
INSTANTIATE_TEST_SUITE_P(BothTutorials, TutorialPlay, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
