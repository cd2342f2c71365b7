// A side's account: start balance, payments at the boundary, notifications.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/board/BoardFakes.h"
#include "tests/board/BoardWorld.h"
#include "tests/support/Harness.h"

namespace {

using board_testing::TestAccount;

class ControllerTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    // The balance has to be set before account below is built: members are initialised in
    // declaration order, and an account takes its start balance as it is created, so swapping the
    // two would lose the 200.
    board_testing::FakeStartingBalance& prices = [this]() -> board_testing::FakeStartingBalance& {
        auto& p =
            h.scene().CreateObject("prices").AddComponent<board_testing::FakeStartingBalance>();
        p.balance = 200;
        return p;
    }();
    TestAccount& account = h.scene().CreateObject("account").AddComponent<TestAccount>();
    std::vector<int> updates;
    void Listen() {
        // Attached on request, so updates holds just the balances announced after Listen was
        // called.
        account.CoinsUpdate.Add([this](int balance) { updates.push_back(balance); });
    }
};

TEST_F(ControllerTest, StartsAtTheStartBalanceWithoutNotifying) {
    TestAccount& later = h.scene().CreateObject("later").AddComponent<TestAccount>();
    std::vector<int> seen;
    later.CoinsUpdate.Add([&](int b) { seen.push_back(b); });
    EXPECT_EQ(account.GetCoinCount(), 200);
    EXPECT_EQ(later.GetCoinCount(), 200);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControllerTest, SpendingExactlyTheBalanceSucceedsAndOneMoreFailsSilently) {
    Listen();
    EXPECT_FALSE(account.SpendCoins(201));
    EXPECT_EQ(account.GetCoinCount(), 200);
    EXPECT_TRUE(updates.empty());
    // 200 out of 200 is still affordable and leaves 0; the listener is given the balance that
    // remains, not the amount paid.
    EXPECT_TRUE(account.SpendCoins(200));
    EXPECT_EQ(account.GetCoinCount(), 0);
    EXPECT_EQ(updates, std::vector<int>{0});
}

TEST_F(ControllerTest, IncomeAndResetNotifyTheNewBalanceEvenWhenUnchanged) {
    Listen();
    account.GenerateCoin(14);
    account.Reset();
    account.Reset();
    EXPECT_EQ(updates, (std::vector<int>{214, 200, 200}));
}

TEST_F(ControllerTest, IncomePastTheIntegerRangeStopsAtItsTop) {
    account.GenerateCoin(INT_MAX);
    // The first income already overshoots, since 200 + INT_MAX does not fit an int; this one adds
    // to a balance that is already full.
    account.GenerateCoin(45);
    EXPECT_EQ(account.GetCoinCount(), INT_MAX);
}

}  // namespace
