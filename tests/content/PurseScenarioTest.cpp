// Prices per purchase, the per-level reset, and the purse that follows the level loads, on the
// main scene.
#include <stdexcept>
#include <string>

#include "board/EventManager.h"
#include "economy/ConsumableUI.h"
#include "economy/PriceManager.h"
#include "flow/LevelManager.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

using T = ConsumableType;

class PurseScenario : public GameScenario {
  protected:
    // Raises the purchase event without taking coins, so prices climb while the balance stays as
    // it was.
    void Buy(T type, int times = 1) {
        for (int i = 0; i < times; ++i) EventManager::Instance()->OnBuyConsumable(type);
    }
    // Throws when no button has the type, as there would be nothing to return a reference to.
    ConsumableUI& Button(T type) const {
        for (ConsumableUI* button : game.hud.shop)
            if (button->_type == type) return *button;
        throw std::logic_error("no shop button for the type");
    }
    std::string Label(const char* type) const {
        return At(std::string("hud.buttons.") + type + ".label").get<std::string>();
    }
    bool Dimmed(const char* type) const {
        return At(std::string("hud.buttons.") + type + ".dimmed").get<bool>();
    }
    std::string Counter() const { return At("hud.coins").get<std::string>(); }
};

// Steps one frame before the test body, so the scene has already started; tests on the plain
// fixture can still change it first.
class StartedPurse : public PurseScenario {
  protected:
    StartedPurse() { h.Step(); }
};

// The steps are 65 for Home, 55 for Bomb and 75 for Tools, so the third Home costs 130 + 2 * 65 =
// 260.
TEST_F(StartedPurse, EachPurchaseRaisesOnlyItsOwnTypesPriceByItsStep) {
    struct Case {
        T type;
        int first4[4];
    } cases[] = {{T::Home, {130, 195, 260, 325}},
                 {T::Bomb, {180, 235, 290, 345}},
                 {T::Tools, {80, 155, 230, 305}}};
    for (const Case& c : cases) {
        // Brings back the base prices; without it the types bought in earlier cases would fail the
        // check against first4[0].
        game.prices->Reset();
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(game.prices->GetPrice(c.type), c.first4[n])
                << static_cast<int>(c.type) << " #" << n;
            Buy(c.type);
        }
        for (const Case& other : cases) {
            if (other.type != c.type) {
                EXPECT_EQ(game.prices->GetPrice(other.type), other.first4[0]);
            }
        }
    }
    EXPECT_EQ(game.prices->GetPrice(T::Null), 0);
}

// Two purchases put Tools at 80 + 2 * 75 = 230 but leave the 130 coins alone, so spending 100
// leaves 30. The load then undoes both changes.
TEST_F(StartedPurse, LabelsFollowEveryPurchaseAndALevelLoadBringsBackBasePricesAndStartBalance) {
    Buy(T::Tools, 2);
    EXPECT_EQ(Label("Tools"), "230");
    EXPECT_EQ(Label("Home"), "130");
    game.player->SpendCoins(100);
    EXPECT_EQ(Counter(), "30");

    game.levels->LoadLevel(kFirstAuthored);  // a replay
    EXPECT_EQ(Label("Tools"), "80");
    EXPECT_EQ(Purse(), 130);
    EXPECT_EQ(Counter(), "130");
}

TEST_F(PurseScenario, TheStartBalanceIsTheScenesValueAndShowsOnTheCounterFromCreation) {
    // Changed on the scene before it starts: the designer's value.
    game.prices->CoinsAtAtart = 250;
    game.levels->LoadLevel(kFirstAuthored);
    EXPECT_EQ(Purse(), 250);
    EXPECT_EQ(Counter(), "250");
    // The start balance has no bearing on prices: Home still costs 130 with 250 in the purse.
    EXPECT_EQ(game.prices->GetPrice(T::Home), 130);
}

TEST_F(StartedPurse, TheDimmingFollowsTheBalanceNotThePrice) {
    // 130 coins: Home 130 affordable, Bomb 180 not, Tools 80 affordable.
    game.player->GenerateCoin(0);
    // A balance equal to the price counts as enough: 130 against 130.
    EXPECT_FALSE(Dimmed("Home"));
    EXPECT_TRUE(Dimmed("Bomb"));
    EXPECT_FALSE(Dimmed("Tools"));
    // A purchase announcement alone changes prices, not the dimming.
    Buy(T::Home);
    EXPECT_FALSE(Dimmed("Home"));
    // Home now costs 195 against 130 coins, so the press check fails although the button is still
    // bright.
    EXPECT_FALSE(Button(T::Home).CheckCoins());  // the press still checks the current price
    // 130 + 65 = 195 meets the raised Home price exactly and is above the Bomb's 180.
    game.player->GenerateCoin(65);
    EXPECT_FALSE(Dimmed("Home"));
    EXPECT_FALSE(Dimmed("Bomb"));
    EXPECT_TRUE(Button(T::Home).CheckCoins());
}

}  // namespace
}  // namespace scenario
