// The autoplayer the README's balance table rests on: it plays every entry through the real
// pointer path, replays a seed identically, and, reacting quickly, wins everything; reacting
// like a person, it sometimes lets a shot land.
#include <gtest/gtest.h>

#include "content/automation/GameAutomation.h"
#include "content/autoplay/AutoPlayer.h"
#include "content/levels/LevelCatalogue.h"
#include "content/scene/MainScene.h"
#include "engine/core/Random.h"
#include "tests/support/Harness.h"

namespace {

using content::AutoPlayer;

// Plays one entry from a fresh harness, so that runs differ only in entry, seed and reaction. The
// level is stored and the generator seeded before the scene is built, so that whatever building
// reads or draws is the same on each replay.
AutoPlayer::Outcome Play(int entry, unsigned seed, double reaction) {
    engine::testing::Harness h;
    h.prefs().SetInt("CurrentLevel", entry);
    engine::Random::InitState(seed);
    engine::automation::Runner runner{h.app()};
    content::MainScene game = content::BuildMainScene(h.scene());
    content::RegisterAutomation(runner, game);
    AutoPlayer player(runner, h.app(), seed, reaction);
    return player.Play(300);
}

TEST(AutoPlayer, ReactingWithinATenthOfASecondItWinsEveryEntry) {
    for (int entry = 0; entry < content::kCatalogueSize; ++entry)
        for (unsigned seed : {1u, 2u, 3u}) {
            // Of a shot's 1.3 s warning, a reaction of 0.1 s leaves about 1.2 s to act.
            const AutoPlayer::Outcome o = Play(entry, seed, 0.1);
            EXPECT_EQ(o.result, AutoPlayer::Result::Won)
                << "entry " << entry << " seed " << seed << ": " << AutoPlayer::Name(o.result)
                << " after " << o.seconds << " s";
        }
}

TEST(AutoPlayer, ASeedReplaysIdenticallyAndAPersonsReactionSometimesComesTooLate) {
    const AutoPlayer::Outcome first =
        Play(content::kFirstAuthoredEntry + 5, 4, AutoPlayer::kDefaultReaction);
    const AutoPlayer::Outcome again =
        Play(content::kFirstAuthoredEntry + 5, 4, AutoPlayer::kDefaultReaction);
    // Equal results alone would prove little, as two different games can both be won; equal frame
    // and action counts show that the course was the same too.
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.actions, again.actions);
    EXPECT_EQ(first.result, again.result);

    int losses = 0;
    // Each comparison adds 1 for a lost game and 0 for another ending. As a seed replays
    // identically, the total is the same on every run of the test.
    for (unsigned seed = 1; seed <= 5; ++seed)
        losses +=
            Play(content::kFirstAuthoredEntry + 5, seed, AutoPlayer::kDefaultReaction).result ==
            AutoPlayer::Result::Lost;
    EXPECT_GT(losses, 0) << "the hardest authored level never punished a slow reaction";
}

}  // namespace
