// The two tutorials played through the pointer path, step by step, as a first-time player.
#include "engine/core/Scene.h"
#include "engine/services/RecordingSound.h"
#include "engine/services/Sound.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

class FirstTutorial : public GameScenario {
  protected:
    HeardSounds heard;

    FirstTutorial() : GameScenario(0) {}
    bool Heard(const char* name) const {
        const json started = At("sound.started");
        return std::find(started.begin(), started.end(), name) != started.end();
    }
};

class SecondTutorial : public GameScenario {
  protected:
    SecondTutorial() : GameScenario(1) {}
};

TEST_F(FirstTutorial, RepairBuyABombAndShootTheOpponentsOnlyHome) {
    Settle();
    // Step 1: the tools button only, the buy-tools hint, the ruined start home.
    EXPECT_EQ(At("hud.buttons.Tools.shown"), true);
    EXPECT_EQ(At("hud.buttons.Home.shown"), false);
    EXPECT_EQ(At("hud.buttons.Bomb.shown"), false);
    EXPECT_EQ(At("hud.hints.toolCreating"), true);
    EXPECT_EQ(At("player.1.item.destroyed"), true);
    EXPECT_EQ(At("opponent.0.item"), nullptr);
    Wait(2);
    EXPECT_EQ(Purse(), 130);  // a ruin earns nothing

    Drag("shop:Tools", "cell:player:0");
    EXPECT_EQ(At("purse"), 50);
    EXPECT_EQ(At("hud.hints.toolCreating"), false);
    EXPECT_EQ(At("hud.hints.toolUsing"), true);

    // Step 2: the repair gives 130 coins, heard as a payout, and opens the bomb button.
    Do(R"({"press": "cell:player:0"})");
    Do(R"({"move": "cell:player:1", "seconds": 0.2})");
    Do(R"({"release": "cell:player:1"})");
    EXPECT_TRUE(Heard("Repair"));
    EXPECT_TRUE(Heard("Payout"));  // the gift, in the repair's frame
    EXPECT_EQ(At("player.1.item.destroyed"), false);
    EXPECT_EQ(At("player.0.item"), nullptr);
    EXPECT_TRUE(Gained(130));
    EXPECT_GE(Purse(), 180);  // the first bomb's price
    EXPECT_EQ(payments, (std::vector<int>{80}));
    EXPECT_EQ(At("hud.buttons.Tools.shown"), false);
    EXPECT_EQ(At("hud.buttons.Bomb.shown"), true);
    EXPECT_EQ(At("hud.hints.toolUsing"), false);
    EXPECT_EQ(At("hud.hints.bombCreating"), true);
    EXPECT_EQ(At("opponent.0.item"), nullptr);  // not after the first purchase

    // Step 3: the bomb, the second purchase, brings the opponent's home.
    Drag("shop:Bomb", "cell:player:2");
    EXPECT_EQ(At("player.2.item.type"), "Bomb");
    EXPECT_EQ(At("opponent.0.item.type"), "Home");
    EXPECT_EQ(At("hud.buttons.Bomb.shown"), false);
    EXPECT_EQ(At("hud.hints.bombCreating"), false);
    EXPECT_EQ(At("hud.hints.shooting"), true);

    // Steps 4 and 5: into the fight, onto the home.
    Do(R"({"press": "cell:player:2"})");
    Do(R"({"move": "zone:fight", "seconds": 0.2})");
    EXPECT_EQ(At("hud.hints.shooting"), false);
    Wait(0.7);
    Do(R"({"release": "cell:opponent:0"})");
    Wait(1.5);
    EXPECT_EQ(At("opponent.0.item.destroyed"), true);
    EXPECT_EQ(At("hud.levelUp"), true);
    EXPECT_EQ(At("opponentEnded"), true);
    EXPECT_EQ(At("prefs.CurrentLevel"), 1);
    // The rules stay until the second tutorial ends; only the win's praise has their place.
    EXPECT_EQ(At("hud.tutorialPanel"), false);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"started Level_0", "finished true Level_0"}));
    Do(R"({"tap": "button:next"})");
    EXPECT_EQ(At("hud.tutorialPanel"), true);
}

TEST_F(FirstTutorial, ATapOnTheShopButtonShowsTheDragItWantsAndSaysWhereToDrop) {
    Settle();
    Do(R"({"tap": "shop:Tools"})");
    EXPECT_EQ(At("hud.dropNotice"), "Drop it on your grid");
    EXPECT_EQ(At("hud.demoHand"), true);
    EXPECT_EQ(At("purse"), 130);
    EXPECT_EQ(At("player.0.item"), nullptr);
    // The hand glides twice from the button to the first free tile, then goes.
    const engine::SceneObject* hand = h.scene().FindObject("DemoHand");
    ASSERT_NE(hand, nullptr);
    const engine::RectTransform* rect = hand->GetComponent<engine::RectTransform>();
    const engine::Vector2 start = rect->anchoredPosition();
    Wait(0.85);
    const engine::Vector2 end = rect->anchoredPosition();
    EXPECT_GT(glm::distance(start, end), 200.0f);
    EXPECT_LT(end.x, start.x);  // the tools button is right of the first free tile
    EXPECT_GT(end.y, start.y);  // and below it
    Wait(1.2);
    EXPECT_EQ(At("hud.demoHand"), false);
    EXPECT_EQ(At("hud.dropNotice"), "");
    // The drag it showed buys the tools.
    Drag("shop:Tools", "cell:player:0");
    EXPECT_EQ(At("player.0.item.type"), "Tools");
}

TEST_F(SecondTutorial, BuyMergeDodgeAndAttack) {
    Settle();
    // Step 1: the home button only, the buy-home hint, the start home in cell 0.
    EXPECT_EQ(At("hud.buttons.Home.shown"), true);
    EXPECT_EQ(At("hud.buttons.Bomb.shown"), false);
    EXPECT_EQ(At("hud.buttons.Tools.shown"), false);
    EXPECT_EQ(At("hud.hints.homeCreating"), true);
    EXPECT_EQ(At("player.0.item.type"), "Home");
    EXPECT_EQ(At("player.0.item.active"), true);

    EXPECT_EQ(At("hud.shopBarBackdrop"), true);
    Drag("shop:Home", "cell:player:1");
    EXPECT_EQ(At("opponent.0.item.type"), "Home");
    EXPECT_EQ(At("hud.buttons.Home.shown"), false);
    EXPECT_EQ(At("hud.hints.toolUsing"), true);
    h.Step();
    EXPECT_EQ(At("hud.shopBarBackdrop"), false);  // no button offered: no empty slab

    // Step 2: the merge gives 100 coins, the opponent's bomb and the warning.
    ASSERT_FALSE(Gained(100));
    Drag("cell:player:1", "cell:player:0");
    EXPECT_EQ(At("player.0.item.level"), 1);
    EXPECT_TRUE(Gained(100));
    EXPECT_EQ(At("opponent.1.item.type"), "Bomb");
    EXPECT_EQ(At("hud.hints.dodging"), true);
    EXPECT_EQ(At("hud.tutorialWarning"), true);

    // Step 3: moving the home off cell 0 fires the scripted shot at cell 0, which misses.
    Drag("cell:player:0", "cell:player:4");
    EXPECT_EQ(At("player.4.item.type"), "Home");
    EXPECT_EQ(At("opponent.1.item"), nullptr);  // the bomb is used up
    EXPECT_EQ(At("hud.hints.dodging"), false);
    EXPECT_EQ(At("hud.buttons.Bomb.shown"), true);
    Wait(1.5);
    EXPECT_EQ(At("hud.shopBarBackdrop"), true);
    EXPECT_EQ(At("player.4.item.destroyed"), false);
    EXPECT_EQ(At("hud.gameOver"), false);

    // Step 4: a bomb on the opponent's home wins.
    EarnUntil(180);
    Drag("shop:Bomb", "cell:player:2");
    Do(R"({"press": "cell:player:2"})");
    Do(R"({"move": "zone:fight", "seconds": 0.2})");
    Wait(0.7);
    Do(R"({"release": "cell:opponent:0"})");
    Wait(1.5);
    EXPECT_EQ(At("hud.levelUp"), true);
    EXPECT_EQ(At("prefs.CurrentLevel"), 2);
    // The second tutorial's end takes the tutorial panel away for the levels that follow.
    EXPECT_EQ(At("hud.tutorialPanel"), false);
    Do(R"({"tap": "button:next"})");
    EXPECT_EQ(At("level.label"), "Lv. 3");
    EXPECT_EQ(At("hud.tutorialPanel"), false);
}

}  // namespace
}  // namespace scenario
