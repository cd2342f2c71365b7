// The bar under "Lv. N": the share of the enemy's strength in ruins, fed by the level.
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

class Progress : public GameScenario {
  protected:
    Progress() : GameScenario(kFirstAuthored) {}
    // The share as the dump's board shows it: ruined levels + 1 over all non-bomb ones.
    double ShareOnBoard() const {
        double ruined = 0, total = 0;
        for (const json& cell : At("opponent")) {
            const json& item = cell["item"];
            if (item.is_null() || item["type"] == "Bomb") continue;
            const double weight = item["level"].get<int>() + 1;
            total += weight;
            if (item["destroyed"].get<bool>()) ruined += weight;
        }
        return total == 0 ? 0 : ruined / total;
    }
    double Bar() const { return At("hud.levelProgress").get<double>(); }
    int EnemyItems() const {
        int n = 0;
        for (const json& cell : At("opponent"))
            if (!cell["item"].is_null() && cell["item"]["type"] != "Bomb") ++n;
        return n;
    }
};

TEST_F(Progress, TheBarFollowsTheEnemysRuinsAndStartsEmptyOnEveryLevel) {
    Settle();
    StartGame();
    Wait(1);
    ASSERT_EQ(At("opponent.3.item.type"), "Home");
    EXPECT_EQ(Bar(), 0);
    // Until the enemy has built a second item, so that one strike ruins only a share.
    ASSERT_TRUE(h.StepUntil([&] { return EnemyItems() >= 2; }, 60 * 60));
    EXPECT_EQ(Bar(), 0);
    EarnUntil(At("prices.Bomb").get<int>());
    Drag("shop:Bomb", "cell:player:0");
    Do(R"({"press": "cell:player:0"})");
    Do(R"({"move": "zone:fight", "seconds": 0.2})");
    Wait(0.7);
    Do(R"({"release": "cell:opponent:3"})");
    Wait(1.4);
    ASSERT_EQ(At("opponent.3.item.destroyed"), true);
    EXPECT_GT(Bar(), 0);
    EXPECT_LT(Bar(), 1);
    EXPECT_NEAR(Bar(), ShareOnBoard(), 1e-6);

    Do(R"({"tap": "button:pause"})");
    Do(R"({"tap": "ui:RestartButton"})");
    Wait(0.5);
    EXPECT_EQ(Bar(), 0);
}

class TutorialProgress : public GameScenario {
  protected:
    TutorialProgress() : GameScenario(0) {}
};

TEST_F(TutorialProgress, TheWinFillsTheBar) {
    Settle();
    Drag("shop:Tools", "cell:player:0");
    Drag("cell:player:0", "cell:player:1");
    Drag("shop:Bomb", "cell:player:2");
    Do(R"({"press": "cell:player:2"})");
    Do(R"({"move": "zone:fight", "seconds": 0.2})");
    Wait(0.7);
    Do(R"({"release": "cell:opponent:0"})");
    Wait(1.5);
    ASSERT_EQ(At("hud.levelUp"), true);
    EXPECT_EQ(At("hud.levelProgress"), 1.0);
}

}  // namespace
}  // namespace scenario
