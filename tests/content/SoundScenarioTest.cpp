// Every moment of a played level starts its sound: one level played through a table of
// moments, each row an action and the sound it must start. Then the payout guard, the sound
// toggle and the music switch.
#include <algorithm>
#include <functional>
#include <vector>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/LevelGrids.h"
#include "engine/services/RecordingSound.h"
#include "engine/services/Sound.h"
#include "feedback/SoundManager.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

// Drives one running game through pointer scripts, direct board calls and events, and reads play
// counts and loop states back from a recording sound service. The table of moments runs in a
// single game, so each row starts from the board, purse and held pointer that the row before it
// left; rows cannot be reordered or dropped alone. The other tests each get a fresh fixture,
// settle it, and compare two readings of a count or ask whether a loop is running.
class SoundScenario : public GameScenario {
  protected:
    // Must stay declared above the reference below: members are initialised in declaration order,
    // and the reference binds to a part of this object.
    HeardSounds heard;
    engine::RecordingSound& sound = heard.sound;

    int Count(GameSound s) const { return sound.count(SoundIdOf(s)); }
    bool Looping(GameSound s) const { return sound.looping(SoundIdOf(s)); }

    static Cell& PlayerCell(int i) { return *LevelGrids::Instance()->playerGrid[i].get(); }
    static Cell& OpponentCell(int i) { return *LevelGrids::Instance()->opponentGrid[i].get(); }

    // Tops the purse up to the price, so that the level stays ahead of the opponent's script.
    void Buy(const std::string& type, int cell) {
        // With a price of 80 and a purse of 50 this adds 30; with a purse of 130 the difference is
        // negative, and max turns it into 0.
        game.player->GenerateCoin(std::max(0, At("prices." + type).get<int>() - Purse()));
        Drag("shop:" + type, "cell:player:" + std::to_string(cell));
        // A failed ASSERT returns from this helper only, so the caller's next drag still runs; the
        // loop over the moments checks for the failure afterwards.
        ASSERT_EQ(At("player." + std::to_string(cell) + ".item.type"), type);
    }
    void DragCells(int from, int to) {
        Drag("cell:player:" + std::to_string(from), "cell:player:" + std::to_string(to));
    }
};

// The first authored level: the player's home on cell 1, the opponent's on cell 3.
TEST_F(SoundScenario, EachMomentOfAPlayedLevelStartsItsSound) {
    struct Moment {
        const char* what;
        std::function<void()> act;
        // Each of these must start at least once during the action. Their order, and other sounds
        // heard meanwhile, are not checked.
        std::vector<GameSound> expected;
    };
    const Moment moments[] = {
        {"the level is loaded", [&] { Settle(); }, {GameSound::LevelStart}},
        {"the player's home pays", [&] { Wait(1.1); }, {GameSound::Payout}},
        {"a shop press the purse covers",
         [&] {
             game.player->GenerateCoin(std::max(0, At("prices.Tools").get<int>() - Purse()));
             Do(R"({"press": "shop:Tools"})");
         },
         {GameSound::ShopPickUp}},
        {"the item is set on a cell and paid",
         [&] {
             // The press of the row above is still held; this move and release complete that same
             // drag.
             Do(R"({"move": "cell:player:0", "seconds": 0.2})");
             Do(R"({"release": "cell:player:0"})");
         },
         {GameSound::Purchase, GameSound::Drop}},
        {"a shop press the purse cannot cover",
         [&] {
             game.player->SpendCoins(Purse());
             Do(R"({"tap": "shop:Tools"})");
         },
         {GameSound::CantBuy}},
        {"an item dragged to an empty cell", [&] { DragCells(0, 2); }, {GameSound::Move}},
        {"an item dropped where it cannot go", [&] { DragCells(2, 1); }, {GameSound::Drop}},
        {"two tools merge into level 1",
         [&] {
             // The first tools have lain on cell 2 since the move two rows up, the refused drop
             // having left them there, so the new pair merges on that cell.
             Buy("Tools", 0);
             DragCells(0, 2);
         },
         {GameSound::Merge1}},
        {"two level-1 tools merge into level 2",
         [&] {
             // Cell 2 already holds level-1 tools. Two new level-0 items first merge into a second
             // level-1 item on cell 0, and only then do the equal levels meet: 0 + 0 gives 1, 1 +
             // 1 gives 2.
             Buy("Tools", 0);
             Buy("Tools", 4);
             DragCells(4, 0);
             ASSERT_EQ(At("player.0.item.level"), 1);
             DragCells(0, 2);
         },
         {GameSound::Merge2}},
        {"level-2 tools shield the home", [&] { DragCells(2, 1); }, {GameSound::Shield}},
        {"tools on a ruin repair it",
         [&] {
             // The row above left the home shielded, so the flag is cleared before the item is
             // ruined for the tools to repair.
             PlayerCell(1).GetConsumable()->_isShielded = false;
             PlayerCell(1).GetConsumable()->Destroy(0);
             Buy("Tools", 0);
             DragCells(0, 1);
         },
         {GameSound::Repair}},
        {"a bomb carried into the fight zone",
         [&] {
             // The bomb is carried but not released: the next row needs the pointer still down
             // inside the fight.
             Buy("Bomb", 0);
             Do(R"({"press": "cell:player:0"})");
             Do(R"({"move": "zone:fight", "seconds": 0.2})");
         },
         {GameSound::FightStart}},
        {"the bomb released over an enemy cell",
         [&] {
             Do(R"({"wait": 0.5})");
             Do(R"({"release": "cell:opponent:3"})");
         },
         {GameSound::FightEnd, GameSound::ShotWarning}},
        {"1.3 s later a level-0 bomb strikes", [&] { Wait(1.35); }, {GameSound::Strike}},
        {"a level-1 bomb strikes",
         [&] {
             // The level-0 strike ruined this item. Clearing the flag gives the heavier strike a
             // standing target without building a new home.
             OpponentCell(3).GetConsumable()->_isDestroyed = false;
             OpponentCell(3).Destroy(1);
             Wait(1.35);
         },
         {GameSound::HeavyStrike}},
        {"the opponent's last item falls",
         [&] {
             // Only the flags are set, so no strike is played that could be mistaken for the win.
             // Cells without an item return null and are skipped.
             for (const auto& cell : LevelGrids::Instance()->opponentGrid)
                 if (Consumable* item = cell->GetConsumable()) item->_isDestroyed = true;
             // Nothing was struck, so the check for a beaten side has to be raised by hand.
             EventManager::Instance()->OnCheckLoss();
             Wait(0.3);
         },
         {GameSound::Win}},
        {"the next-level button",
         [&] { Do(R"({"tap": "button:next"})"); },
         {GameSound::ButtonPress, GameSound::LevelStart}},
        {"the player's last item falls",
         [&] {
             // The button has just loaded another level; it must settle before its items are
             // marked as fallen.
             Settle();
             for (const auto& cell : LevelGrids::Instance()->playerGrid)
                 if (Consumable* item = cell->GetConsumable()) item->_isDestroyed = true;
             EventManager::Instance()->OnCheckLoss();
             Wait(0.3);
         },
         {GameSound::Loss}},
    };
    for (const Moment& moment : moments) {
        // Counts run on through the whole level and some sounds are expected by several rows, Drop
        // for one, so the baseline is taken just before each action. Entries match the expected
        // sounds by index.
        std::vector<int> before;
        for (GameSound s : moment.expected) before.push_back(Count(s));
        moment.act();
        // An ASSERT inside an action leaves only that lambda. Later rows build on the state it
        // should have produced, so the test ends here.
        if (HasFatalFailure()) return;
        for (size_t i = 0; i < moment.expected.size(); ++i)
            EXPECT_GT(Count(moment.expected[i]), before[i])
                << moment.what << ": " << ToString(moment.expected[i]);
    }
}

TEST_F(SoundScenario, FireCracklesWhileACellBurnsAndStopsWithTheFire) {
    Settle();
    StartGame();  // the opponent's home arrives in cell 3 a second later
    EXPECT_FALSE(Looping(GameSound::Fire));
    OpponentCell(3).Destroy(1);
    // By now the strike has landed and the cell burns. The last reading comes 6.5 s after the call
    // to Destroy, when the fire is out.
    Wait(1.4);
    EXPECT_TRUE(At("opponent.3.burning").get<bool>());
    EXPECT_TRUE(Looping(GameSound::Fire));
    // The list holds the fire alone, which also shows that no music loop is running.
    EXPECT_EQ(At("sound.loops"), json::array({"Fire"}));
    Wait(5.1);
    EXPECT_FALSE(Looping(GameSound::Fire));
}

TEST_F(SoundScenario, SeveralHomesPayingInOneFramePlayOnePayout) {
    Settle();
    // Three more homes for the player, all started in the same frame: their payouts keep in
    // step for the rest of the level.
    for (int i : {0, 2, 4}) {
        // Created directly on the cell, with no purchase, so the three homes can start together
        // whatever the purse holds.
        Consumable* home = PlayerCell(i).CreateConsumable(ConsumableType::Home);
        home->Activate(game.player);
    }
    // One frame passes before the two baselines are read, so both leave out whatever the set-up
    // itself caused.
    h.Step();
    const int start = Count(GameSound::Payout);
    const int paid = static_cast<int>(gains.size());
    Wait(3.5);  // ends half-way between two ticks
    const int payouts = Count(GameSound::Payout) - start;
    EXPECT_GE(static_cast<int>(gains.size()) - paid, 3 * 4);  // four homes, three ticks each
    // If the starting home happened to share the phase of the others, three ticks would give just
    // three sounds.
    EXPECT_GE(payouts, 3);
    // Three shared payouts plus up to four from the starting home make 7. One sound per home would
    // give at least 3 * 4 = 12 and break this limit.
    EXPECT_LE(payouts, 7);  // the three in step, and the starting home on its own phase
    EXPECT_EQ(At("sound.started"), json::array());  // a quiet frame lists nothing
}

TEST_F(SoundScenario, TheSoundToggleIsStoredAndObeyed) {
    Settle();
    EXPECT_EQ(At("prefs.IsSoundOn"), 1);
    EXPECT_EQ(At("hud.soundOn"), true);
    Do(R"({"tap": "toggle:sound"})");
    EXPECT_EQ(At("prefs.IsSoundOn"), 0);
    EXPECT_EQ(At("hud.soundOn"), false);
    EXPECT_FALSE(engine::Sound::enabled());
    const int clicks = Count(GameSound::ButtonPress);
    const int payouts = Count(GameSound::Payout);
    // Long enough for the home to pay, since 1.1 s is enough for a payout once the sound is back
    // on; an unchanged count therefore comes from the switch.
    Wait(2.0);
    EXPECT_EQ(Count(GameSound::Payout), payouts);      // silent while off
    EXPECT_EQ(Count(GameSound::ButtonPress), clicks);  // the switch-off click is not heard

    Do(R"({"tap": "toggle:sound"})");
    EXPECT_EQ(At("prefs.IsSoundOn"), 1);
    // The click that switches the sound on is itself heard, so the new setting is in force before
    // the click's sound is asked for.
    EXPECT_EQ(At("sound.started"), json::array({"ButtonPress"}));
    Wait(1.1);
    EXPECT_GT(Count(GameSound::Payout), payouts);
}

TEST_F(SoundScenario, TheMusicIsOffUnlessSwitchedOnAndItsChoiceIsStored) {
    Settle();
    EXPECT_FALSE(Looping(GameSound::Music));
    // Called directly on the manager, not through a tap, so no button sound or panel is involved.
    SoundManager::OnMusicStateChanged(true);
    EXPECT_TRUE(Looping(GameSound::Music));
    EXPECT_EQ(At("prefs.IsMusicOn"), 1);
    Do(R"({"tap": "toggle:sound"})");  // the sound switch silences the music too
    EXPECT_FALSE(Looping(GameSound::Music));
    // The music returns without a second call to the manager: the sound switch mutes it but leaves
    // the music choice as it was.
    Do(R"({"tap": "toggle:sound"})");
    EXPECT_TRUE(Looping(GameSound::Music));
    SoundManager::OnMusicStateChanged(false);
    EXPECT_FALSE(Looping(GameSound::Music));
    EXPECT_EQ(At("prefs.IsMusicOn"), 0);
}

}  // namespace
}  // namespace scenario
