// Buying through the shop, merging, moving and repairing, all through the pointer.
#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/LevelGrids.h"
#include "economy/ConsumableUI.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

// Adds nothing to the base fixture; the tests below rely on its level starting with a home on
// player cell 1.
class ShopScenario : public GameScenario {};

// The starting home counts as a purchase, which lifts the next one from 130 to 195. A purse of 180
// matches the Bomb's price exactly, so only Home is dimmed.
TEST_F(ShopScenario, TheStartingHomeMakesTheFirstHomeCost195AndTheDimmingFollowsTheBalance) {
    h.Step(3);  // the level's first frame has placed the starting home and paid its first coins
    EXPECT_EQ(At("prices"), json({{"Home", 195}, {"Bomb", 180}, {"Tools", 80}}));
    EXPECT_EQ(At("player.1.item.type"), "Home");
    EXPECT_EQ(Purse(), 180);
    EXPECT_EQ(At("hud.buttons.Home.dimmed"), true);
    EXPECT_EQ(At("hud.buttons.Bomb.dimmed"), false);
    EXPECT_EQ(At("hud.buttons.Tools.dimmed"), false);
    EXPECT_EQ(At("hud.coins"), "180");

    // A press the purse cannot pay for only plays the refusal.
    Do(R"({"tap": "shop:Home"})");
    // The first shop button is the Home one. Its refusal trigger is set and no model to drag has
    // been made.
    EXPECT_EQ(game.hud.shop[0]->_coinsAnim->currentTrigger(), ConsumableUI::kCantBuy);
    EXPECT_FALSE(game.hud.shop[0]->_newConsumableModel);
    EXPECT_EQ(At("player.0.item"), nullptr);

    EarnUntil(195);
    EXPECT_EQ(At("hud.buttons.Home.dimmed"), false);
}

// The window can take any shape: every cell stays reachable by the pointer, none hidden under
// the shop bar or off the sides, and the shop still sells.
TEST_F(ShopScenario, InAWindowOfAnyShapeEveryCellTakesADropAndTheShopSells) {
    struct Size {
        int width, height;
    };
    // A wide, a narrow and a 540x960 window; the drop on cell 3 after the loop runs in the last of
    // them.
    for (const Size size : {Size{960, 540}, Size{400, 960}, Size{540, 960}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // The size changes while the game runs, so the frames of Settle come before any pointer
        // target is used.
        h.platform().SetScreenSize(size.width, size.height);
        Settle();
        int from = 1;
        // The home travels 1, 0, 2, 3, 4, 5, 1, so each of the six cells both takes a drop and
        // gives its item up. Ending on cell 1 puts it where the next window size expects it.
        for (const int to : {0, 2, 3, 4, 5, 1}) {
            // Once a drag has failed, the home is not where the next one would start, so going on
            // would only repeat the same failure.
            if (At("player." + std::to_string(from) + ".item.type") != "Home") break;
            Drag("cell:player:" + std::to_string(from), "cell:player:" + std::to_string(to));
            EXPECT_EQ(At("player." + std::to_string(to) + ".item.type"), "Home") << "to " << to;
            from = to;
        }
    }
    Drag("shop:Tools", "cell:player:3");
    EXPECT_EQ(At("player.3.item.type"), "Tools");
}

// Tools rise by 75 with each purchase: 80, 155, 230. The payments list holds what was really paid,
// while the label already shows the price of the next one.
TEST_F(ShopScenario, ToolsAreBoughtFor80ThenFor155AndTheLabelFollows) {
    Settle();
    Drag("shop:Tools", "cell:player:0");
    EXPECT_EQ(At("player.0.item.type"), "Tools");
    EXPECT_EQ(At("player.0.item.active"), true);
    EXPECT_EQ(payments, std::vector<int>{80});
    EXPECT_EQ(At("prices.Tools"), 155);
    EXPECT_EQ(At("hud.buttons.Tools.label"), "155");

    // The second Tools cost more than the first, so the purse has to reach 155 before the drag can
    // buy.
    EarnUntil(155);
    Drag("shop:Tools", "cell:player:2");
    EXPECT_EQ(At("player.2.item.type"), "Tools");
    EXPECT_EQ(payments, (std::vector<int>{80, 155}));
    EXPECT_EQ(At("hud.buttons.Tools.label"), "230");
}

// Follows one refused press and one purchase through the dump, checking the shop's state while the
// pointer is still down as well as after the release.
TEST_F(ShopScenario, TheDumpShowsTheDragUnderWayAndTheHubsEvents) {
    Settle();
    Do(R"({"press": "shop:Home"})");  // 195 against a purse of 130
    EXPECT_EQ(At("shop.refused"), true);
    // A refused press makes no ghost, so there is nothing to drop on the release that follows.
    EXPECT_EQ(At("shop.ghost"), nullptr);
    Do(R"({"release": "cell:player:0"})");
    EXPECT_EQ(At("shop.refused"), false);

    Do(R"({"press": "shop:Tools"})");
    Do(R"({"move": "cell:player:2", "seconds": 0.2})");
    EXPECT_EQ(At("shop.ghost"), "Tools");
    // Only the cell under the pointer is highlighted, whereas the mark shows on empty cells
    // wherever the pointer is.
    EXPECT_EQ(At("player.2.highlighted"), true);
    EXPECT_EQ(At("player.0.highlighted"), false);
    EXPECT_EQ(At("player.0.marked"), true) << "every empty cell is marked";
    EXPECT_EQ(At("player.1.marked"), false) << "the starting home's cell is not empty";
    Do(R"({"release": "cell:player:2"})");
    EXPECT_EQ(At("shop.ghost"), nullptr);
    EXPECT_EQ(At("player.0.marked"), false);
    // The refused Home press raised no purchase event, or the count would be 3.
    EXPECT_EQ(At("events.BuyConsumable"), 2) << "the starting home and the tools";
    EXPECT_EQ(At("events.FightStart"), 0);
    EXPECT_TRUE(At("ground").is_array());
}

// Tries a taken cell of the player's and then a cell on the enemy's grid. The price still at 80
// and the empty payments list show that neither drop counted as a purchase.
TEST_F(ShopScenario, ReleasingOnAnOccupiedCellOrOffTheGridBuysNothing) {
    Settle();
    Drag("shop:Tools", "cell:player:1");  // the starting home's cell
    Drag("shop:Tools", "cell:opponent:0");
    EXPECT_EQ(At("player.1.item.type"), "Home");
    EXPECT_EQ(At("opponent.0.item"), nullptr);
    EXPECT_EQ(At("prices.Tools"), 80);
    EXPECT_TRUE(payments.empty());
}

// The second home costs 195 because the starting one already raised the price. In the merge the
// dragged home leaves its cell and the one it lands on goes from level 0 to 1.
TEST_F(ShopScenario, TwoHomesDraggedOntoOneAnotherMergeIntoALevelOneHome) {
    Settle();
    EarnUntil(195);
    Drag("shop:Home", "cell:player:0");
    ASSERT_EQ(At("player.0.item.type"), "Home");
    Drag("cell:player:0", "cell:player:1");
    EXPECT_EQ(At("player.0.item"), nullptr);
    EXPECT_EQ(At("player.1.item.type"), "Home");
    EXPECT_EQ(At("player.1.item.level"), 1);
}

TEST_F(ShopScenario, AHomeMovesToAnEmptyCellEvenWhileThatCellBurns) {
    Settle();
    Cell* target = LevelGrids::Instance()->playerGrid[3].get();
    // Starts the fire directly on the cell, with no bomb needed; a burning cell without an item
    // still counts as empty for a move.
    target->StartRoutine(target->FireTimer());
    ASSERT_EQ(At("player.3.burning"), true);
    Drag("cell:player:1", "cell:player:3");
    EXPECT_EQ(At("player.1.item"), nullptr);
    EXPECT_EQ(At("player.3.item.type"), "Home");
}

// Destroy ruins the home but leaves it in its cell, where it blocks moves and can still be
// repaired.
TEST_F(ShopScenario, ToolsDraggedOntoARuinedHomeRepairIt) {
    Settle();
    LevelGrids::Instance()->playerGrid[1]->GetConsumable()->Destroy(0);
    ASSERT_EQ(At("player.1.item.destroyed"), true);
    // A ruin cannot be moved.
    Drag("cell:player:1", "cell:player:4");
    EXPECT_EQ(At("player.1.item.destroyed"), true);
    EXPECT_EQ(At("player.4.item"), nullptr);

    // The tools are bought onto an empty cell first and then dragged as a board item. The repair
    // uses them up, which leaves cell 0 empty again.
    Drag("shop:Tools", "cell:player:0");
    Drag("cell:player:0", "cell:player:1");
    EXPECT_EQ(At("player.1.item.destroyed"), false);
    EXPECT_EQ(At("player.0.item"), nullptr);
}

// The coin number pulses when the purse changes; it swells away from the icon on its left.
TEST_F(ShopScenario, TheCoinNumberPulsesFromItsLeftEdgeAndStaysClearOfTheIcon) {
    Settle();
    // Lays the canvas out again before searching, so the draw list matches the current frame. The
    // item is returned as a copy, so the resting one can still be compared after later frames.
    const auto item = [&](const char* name) {
        engine::Canvas::ForceUpdateCanvases();
        for (const engine::CanvasDrawItem& i : game.hud.canvas->items())
            if (i.object->name() == name) return i;
        // Records the failure without stopping the test, so an empty item has to be returned here.
        ADD_FAILURE() << name << " is not drawn";
        return engine::CanvasDrawItem{};
    };
    const engine::CanvasDrawItem resting = item("CoinText");
    const int purse = Purse();
    // At least one more coin is needed, because the pulse starts only when the purse changes.
    EarnUntil(purse + 1);
    h.Step(6);  // a tenth of a second into the pulse
    const engine::CanvasDrawItem pulsing = item("CoinText");
    EXPECT_GT(pulsing.scale, resting.scale * 1.1f);
    // The left edge may shift by no more than half a unit while the text grows by over a tenth, so
    // the swelling goes to the right.
    EXPECT_NEAR(pulsing.rect.x, resting.rect.x, 0.5f);
    const engine::CanvasDrawItem rim = item("CoinRim");
    EXPECT_GT(pulsing.rect.x, rim.rect.x + rim.rect.width);
}

// A drag that buys or moves nothing says why, in a word, where the finger lifted; one that
// does something says nothing.
TEST_F(ShopScenario, ADragThatBuysOrMovesNothingSaysWhy) {
    Settle();
    // The first two cases both rest on this number: 180 is short of a home's 195 but just covers a
    // bomb.
    ASSERT_EQ(Purse(), 180);  // a bomb's price, not yet a home's
    const struct {
        const char* what;
        std::vector<std::string> steps;
        const char* says;
    } cases[] = {
        {"a tap on a button it does not cover", {R"({"tap": "shop:Home"})"}, "Not enough coins"},
        {"a tap on a button the purse covers", {R"({"tap": "shop:Bomb"})"}, "Drop it on your grid"},
        {"an item dropped off the board",
         {R"({"press": "cell:player:1"})", R"({"move": {"x": 270, "y": 900}, "seconds": 0.2})",
          R"({"release": {"x": 270, "y": 900}})"},
         "Drop it on your grid"},
        {"a purchase over a taken tile",
         {R"({"press": "shop:Bomb"})", R"({"move": "cell:player:1", "seconds": 0.2})",
          R"({"release": "cell:player:1"})"},
         "That tile is taken"},
        {"a purchase that lands",
         {R"({"press": "shop:Bomb"})", R"({"move": "cell:player:2", "seconds": 0.2})",
          R"({"release": "cell:player:2"})"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start with no notice showing, or a text left from the case before could
        // pass for its own.
        ASSERT_EQ(At("hud.dropNotice"), "");
        for (const std::string& step : c.steps) Do(step);
        EXPECT_EQ(At("hud.dropNotice"), c.says);
        EXPECT_EQ(At("hud.demoHand"), false);  // the tutorials' only
        Wait(1.5);                             // the notice goes
    }
    // The home dropped off the board is back on its cell, and of all the drags only the last one
    // paid.
    EXPECT_EQ(At("player.1.item.type"), "Home");
    EXPECT_EQ(At("player.2.item.type"), "Bomb");
    EXPECT_EQ(payments, (std::vector<int>{180}));
}

}  // namespace
}  // namespace scenario
