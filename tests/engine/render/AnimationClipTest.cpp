/*
 * Exercises keyframe sampling of a clip and its playback over time, both on one shared clip. That
 * clip's scale, position and tint tracks have keys at different times, so a single pose shows one
 * track moving while another holds. The player gets the same clip through Play and then advances
 * it by the seconds given to each Step, writing into the caller's pose.
 */
#include "engine/render/AnimationClip.h"

#include <gtest/gtest.h>

#include "engine/render/ClipPlayer.h"

namespace engine {
namespace {

AnimationClip CoinPop() {
    return AnimationClip("GenerateCoin")
        .Scale(0.0f, {0, 0, 0})
        .Scale(0.2f, {1, 1, 1})
        .Position(0.0f, {0, 1, 0})
        .Position(1.0f, {0, 2, 0})
        .Tint(0.6f, {1, 1, 1, 1})
        .Tint(1.0f, {1, 1, 1, 0});
}

TEST(AnimationClipTest, SamplesLinearlyBetweenKeysAndHoldsAtTheEnds) {
    const AnimationClip clip = CoinPop();
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
    struct Case {
        float time;
        float scale, y, alpha;
    };
    // At 0.8 the tint is halfway between its keys at 0.6 and 1.0, so alpha is 0.5, while scale has
    // held at 1 since 0.2.
    const Case cases[] = {{-1.0f, 0, 1, 1},      {0.0f, 0, 1, 1}, {0.1f, 0.5f, 1.1f, 1},
                          {0.8f, 1, 1.8f, 0.5f}, {1.0f, 1, 2, 0}, {5.0f, 1, 2, 0}};
    for (const Case& c : cases) {
        AnimationClip::Pose pose;
        clip.Sample(c.time, pose);
        EXPECT_TRUE(pose.hasScale && pose.hasPosition && pose.hasColor);
        EXPECT_FALSE(pose.hasRotation);
        EXPECT_NEAR(pose.scale.x, c.scale, 1e-5f) << c.time;
        EXPECT_NEAR(pose.position.y, c.y, 1e-5f) << c.time;
        EXPECT_NEAR(pose.color.a, c.alpha, 1e-5f) << c.time;
    }
}

TEST(AnimationClipTest, KeysAddedOutOfOrderAreSorted) {
    AnimationClip clip;
    clip.Rotation(1.0f, {0, 90, 0}).Rotation(0.0f, {0, 0, 0});
    AnimationClip::Pose pose;
    clip.Sample(0.5f, pose);
    EXPECT_NEAR(pose.eulerAngles.y, 45.0f, 1e-4f);
}

TEST(ClipPlayerTest, PlaysToTheEndThenStopsAndRestartsFromTheStart) {
    const AnimationClip clip = CoinPop();
    ClipPlayer player;
    AnimationClip::Pose pose;
    EXPECT_FALSE(player.Step(0.1f, pose));
    player.Play(clip);
    EXPECT_TRUE(player.Step(0.5f, pose));
    EXPECT_TRUE(player.isPlaying());
    // 0.5 + 0.6 overshoots the length of 1, so the pose must be the one at 1.0, with y at 2.
    EXPECT_TRUE(player.Step(0.6f, pose)) << "the last step writes the final pose";
    EXPECT_FLOAT_EQ(pose.position.y, 2.0f);
    EXPECT_FALSE(player.isPlaying());
    player.Play(clip);
    player.Play(clip);  // a second trigger restarts
    // A step of zero samples the start, where scale is 0.
    player.Step(0.0f, pose);
    EXPECT_FLOAT_EQ(pose.scale.x, 0.0f);
}

}  // namespace
}  // namespace engine
