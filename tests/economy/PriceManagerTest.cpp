// Prices per purchase, the per-level reset, and the purse that follows the level loads.
#include <gtest/gtest.h>

#include "tests/flow/MiniGame.h"

namespace {

using minigame::MiniGame;

// Drives a whole miniature game and checks how purchases, prices, shop labels and the coin purse
// affect each other. Purchases are announced through the game's events, while coins are spent and
// gained on the player, so either side can change alone. Loading a level puts both back to their
// starting state.
class PurseTest : public ::testing::Test {
  protected:
    MiniGame g;
    void SetUp() override { g.h.Step(); }
    // Raises the event without paying: the balance stays as it was, and only listeners to the
    // purchase react.
    void Buy(ConsumableType type, int times = 1) {
        for (int i = 0; i < times; ++i) g.events->OnBuyConsumable(type);
    }
};

TEST_F(PurseTest, EachPurchaseRaisesOnlyItsOwnTypesPriceByItsStep) {
    struct Case {
        ConsumableType type;
        // The price after n purchases: Home starts at 130 and climbs by 65, Bomb at 180 by 55,
        // Tools at 80 by 75.
        int first4[4];
    } cases[] = {{ConsumableType::Home, {130, 195, 260, 325}},
                 {ConsumableType::Bomb, {180, 235, 290, 345}},
                 {ConsumableType::Tools, {80, 155, 230, 305}}};
    for (const Case& c : cases) {
        // Without this the purchases of the earlier rounds would still count, and the other types
        // would not be at their first price below.
        g.prices->Reset();
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(g.prices->GetPrice(c.type), c.first4[n])
                << static_cast<int>(c.type) << " #" << n;
            Buy(c.type);
        }
        for (const Case& other : cases) {
            if (other.type != c.type) {
                EXPECT_EQ(g.prices->GetPrice(other.type), other.first4[0]);
            }
        }
    }
    EXPECT_EQ(g.prices->GetPrice(ConsumableType::Null), 0);
}

TEST_F(PurseTest, LabelsFollowEveryPurchaseAndALevelLoadBringsBackBasePricesAndStartBalance) {
    Buy(ConsumableType::Tools, 2);
    // Shop slots run Home, Bomb, Tools; two purchases make Tools 80 + 2 * 75 = 230.
    EXPECT_EQ(g.shop[2]->text->text(), "230");
    EXPECT_EQ(g.shop[0]->text->text(), "130");
    g.player->SpendCoins(100);
    EXPECT_EQ(g.coins->text(), "30");

    g.levelManager->LoadLevel(0);  // a replay
    EXPECT_EQ(g.shop[2]->text->text(), "80");
    EXPECT_EQ(g.player->GetCoinCount(), 130);
    EXPECT_EQ(g.coins->text(), "130");
}

TEST(PurseStartTest, TheStartBalanceIsTheScenesValueAndShowsOnTheCounterFromCreation) {
    // Built here and not by the fixture, whose SetUp steps a frame before the test body could
    // change the start value.
    MiniGame g;
    // Changed on the scene before it starts: the designer's value.
    g.prices->CoinsAtAtart = 250;
    g.levelManager->LoadLevel(0);
    EXPECT_EQ(g.player->GetCoinCount(), 250);
    EXPECT_EQ(g.coins->text(), "250");
    EXPECT_EQ(g.prices->GetPrice(ConsumableType::Home), 130);
}

TEST_F(PurseTest, TheDimmingFollowsTheBalanceNotThePrice) {
    // 130 coins: Home 130 affordable, Bomb 180 not, Tools 80 affordable.
    g.player->GenerateCoin(0);
    EXPECT_FALSE(g.shop[0]->_inactiveBG->activeSelf());
    EXPECT_TRUE(g.shop[1]->_inactiveBG->activeSelf());
    EXPECT_FALSE(g.shop[2]->_inactiveBG->activeSelf());
    // A purchase announcement alone changes prices, not the dimming.
    Buy(ConsumableType::Home);
    EXPECT_FALSE(g.shop[0]->_inactiveBG->activeSelf());
    // Home now costs 130 + 65 = 195 against 130 coins, so the press is refused though the slot is
    // not dimmed.
    EXPECT_FALSE(g.shop[0]->CheckCoins());  // the press still checks the current price
    // 130 + 65 = 195 coins: above Bomb's 180 and exactly Home's new price, so an equal balance is
    // enough.
    g.player->GenerateCoin(65);
    EXPECT_FALSE(g.shop[0]->_inactiveBG->activeSelf());
    EXPECT_FALSE(g.shop[1]->_inactiveBG->activeSelf());
    EXPECT_TRUE(g.shop[0]->CheckCoins());
}

}  // namespace
