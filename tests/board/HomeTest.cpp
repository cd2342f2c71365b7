// A Home's income: the template's first payout at once, then 14 per tick, 25 after one merge,
// 45 after two; nothing while ruined, nothing ever when never activated.
#include <gtest/gtest.h>

#include <vector>

#include "tests/board/BoardWorld.h"

namespace {

using board_testing::BoardWorld;

// Follows a Home's income over time by turning the account's balance notifications into a list of
// payouts. Tests place a Home, run one frame for its first payout, then use ToTick to stop just
// after a chosen tick and compare the list. Merging, ruin and repair happen between ticks, so each
// change shows in the next payout.
class HomeTest : public ::testing::Test {
  protected:
    BoardWorld w;
    std::vector<int> payouts;  // balance differences, one per notification
    int last = 0;
    // Takes the current balance as its base, so payouts made before the call are left out. A
    // balance going from 130 to 180 is recorded as 50.
    void Listen() {
        last = w.player->GetCoinCount();
        w.player->CoinsUpdate.Add([this](int balance) {
            payouts.push_back(balance - last);
            last = balance;
        });
    }
    // Steps to just past the n-th tick after the first payout.
    void ToTick(float firstPayoutAt, int n) {
        // The target is counted from the first payout and not from the previous stop, so frame
        // rounding does not add up. The extra 0.05 seconds puts the stop just behind the tick.
        const float until =
            firstPayoutAt + static_cast<float>(n) * BoardWorld::kGeneratingTime + 0.05f;
        w.h.StepSeconds(until - w.h.time());
    }
};

TEST_F(HomeTest, PaysTheTemplatesFirstPayoutThenFourteenThenMoreWithEachMerge) {
    Listen();
    Home* home = static_cast<Home*>(w.Place(w.playerCells[0], ConsumableType::Home, 0, true));
    w.h.Step();  // first frame: the first payout at once
    const float start = w.h.time();
    EXPECT_EQ(payouts, std::vector<int>{BoardWorld::kFirstPayout});
    EXPECT_EQ(BoardWorld::CoinText(home), "+50");
    EXPECT_EQ(home->_view->_coin->currentTrigger(), "GenerateCoin");
    EXPECT_EQ(BoardWorld::CoinPops(home), 1);
    ToTick(start, 2);
    EXPECT_EQ(payouts, (std::vector<int>{50, 14, 14}));
    EXPECT_EQ(BoardWorld::CoinText(home), "+14");

    Consumable* other = w.Place(w.playerCells[1], ConsumableType::Home);
    ASSERT_TRUE(home->Merge(other));
    EXPECT_EQ(BoardWorld::ShownModelLevel(home), 1);
    ToTick(start, 3);
    EXPECT_EQ(payouts.back(), 25);

    Consumable* third = w.Place(w.playerCells[2], ConsumableType::Home);
    // The first merge brought the Home to level 1, so this item is raised by hand to the same
    // level before the two are merged.
    third->Level = 1;
    ASSERT_TRUE(home->Merge(third));
    ToTick(start, 4);
    EXPECT_EQ(payouts, (std::vector<int>{50, 14, 14, 25, 45}));
    EXPECT_EQ(BoardWorld::ShownModelLevel(home), 2);
}

TEST_F(HomeTest, ARuinKeepsTheRhythmButPaysNothingUntilRepaired) {
    Home* home = static_cast<Home*>(w.Place(w.playerCells[0], ConsumableType::Home, 0, true));
    w.h.Step();
    const float start = w.h.time();
    home->Destroy(0);
    // Listening starts after the first payout of 50, so an empty list means that the ruin paid
    // nothing over three ticks.
    Listen();
    ToTick(start, 3);
    EXPECT_TRUE(payouts.empty());
    EXPECT_EQ(BoardWorld::CoinPops(home), 1);  // the first payout only
    ASSERT_TRUE(home->Merge(w.Place(w.playerCells[1], ConsumableType::Tools)));
    ToTick(start, 4);
    // The repaired Home pays its normal 14 at the fourth tick; the three missed payouts are not
    // made up.
    EXPECT_EQ(payouts, std::vector<int>{14});
}

TEST_F(HomeTest, AHomeNeverActivatedNeverPaysNorPops) {
    Listen();
    Home* home = static_cast<Home*>(w.Place(w.playerCells[0], ConsumableType::Home));
    // Three and a half periods would be enough for a first payout and three ticks if the Home were
    // running.
    w.h.StepSeconds(3.5f * BoardWorld::kGeneratingTime);
    EXPECT_TRUE(payouts.empty());
    EXPECT_EQ(BoardWorld::CoinPops(home), 0);
}

TEST_F(HomeTest, AnActiveHomeWithoutAnAccountStillShowsItsCoinPop) {
    Home* home = static_cast<Home*>(w.Place(w.playerCells[0], ConsumableType::Home));
    home->Activate(nullptr);
    w.h.Step();
    EXPECT_EQ(BoardWorld::CoinText(home), "+50");
    // The pop shows the amount even with a null account, but the player's balance stays at its
    // 130.
    EXPECT_EQ(w.player->GetCoinCount(), 130);
}

}  // namespace
