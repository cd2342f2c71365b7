// Transform shortcuts run by the scene's frame (step 7), through the headless harness.
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "tests/support/Harness.h"

namespace engine::tween {
namespace {

// Starts tweens on the transforms of scene objects, steps whole frames of the harness and reads
// the transforms back. The shortcuts take just a transform, while sequences are made through the
// TweenSystem that belongs to the scene. Each test sets the starting pose before creating its
// tweens, because they run from the values they find. Frame counts assume the default step of 1/60
// s, so 30 frames are half a second.
class TransformTweensTest : public ::testing::Test {
  protected:
    SceneObject& Make(const char* name) { return h.scene().CreateObject(name); }
    TweenSystem& tweens() { return TweenSystem::Of(h.scene()); }

    testing::Harness h;
};

// Pop-ins: an item view from half size with back-out, a cell from its template's scale with
// elastic-out; both overshoot and settle exactly on 1.
TEST_F(TransformTweensTest, PopInsOvershootAndSettle) {
    struct Case {
        Ease ease;
        float from;
    };
    for (const Case& c : {Case{Ease::OutBack, 0.5f}, Case{Ease::OutElastic, 0.3f}}) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        Transform& t = Make("popping").transform();
        // The pop has no start argument: it grows from whatever scale is set here.
        t.SetLocalScale(Vector3(c.from));
        Tween pop = Scale(t, 1.0f, 0.7f).SetEase(c.ease);
        float highest = 0;
        // 45 frames are 0.75 s, just past the 0.7 s of the pop.
        for (int frame = 0; frame < 45; ++frame) {
            h.Step();
            highest = std::max(highest, t.localScale().x);
            EXPECT_EQ(t.localScale().x, t.localScale().z);
        }
        // Checked along with the exact end below, because an ease without overshoot would also
        // settle on 1.
        EXPECT_GT(highest, 1.02f);
        EXPECT_EQ(t.localScale(), Vector3(1));
        EXPECT_FALSE(pop.IsActive());
    }
}

// The shot warning: a rotation shake about z only joined with a uniform scale to 2, both
// 1.3 s, in a linear sequence.
TEST_F(TransformTweensTest, WarningShakeJoinedWithScale) {
    Transform& warning = Make("warning").transform();
    warning.SetLocalScale(Vector3(1));
    // The linear ease keeps timeline time equal to real time, which the fading bound in the loop
    // relies on.
    tweens()
        .NewSequence()
        .Append(ShakeRotation(warning, 1.3f, {0, 0, 10}, 10, 90, true))
        .Join(Scale(warning, 2.0f, 1.3f))
        .SetEase(Ease::Linear);
    const int segments = ShakeCurve::Segments(1.3f, 10);
    float largest = 0;
    float elapsed = 0;
    for (int frame = 0; frame < 77; ++frame) {  // 1.283 s
        h.Step();
        elapsed += 1.0f / 60;
        const Vector3 e = warning.localEulerAngles();
        // Euler angles may come back as 0 to 360, so 350 is read as -10 before its size is
        // measured.
        const float z = e.z > 180 ? e.z - 360 : e.z;
        // Adding 180 before the remainder keeps angles just below 360 close to zero: 359.999
        // becomes -0.001 rather than a large error.
        EXPECT_NEAR(std::fmod(e.x + 180, 360.0f) - 180, 0, 1e-3f);
        EXPECT_NEAR(std::fmod(e.y + 180, 360.0f) - 180, 0, 1e-3f);
        // Fading out: the shake shrinks towards the end.
        EXPECT_LE(std::abs(z), 10 * (1 - elapsed / 1.3f) + 10.0f / segments + 1e-3f);
        largest = std::max(largest, std::abs(z));
    }
    EXPECT_GT(largest, 3) << "it does shake";
    EXPECT_GT(warning.localScale().x, 1.9f);
    // Carries the time past 1.3 s, where the scale is exactly 2 and the shake is back at the
    // starting rotation.
    h.StepSeconds(0.1f);
    EXPECT_EQ(warning.localScale(), Vector3(2));
    EXPECT_NEAR(math::Angle(warning.localRotation(), math::Identity()), 0, 1e-3f);
}

TEST_F(TransformTweensTest, DestroyedTargetIsKilledSilently) {
    SceneObject& doomed = Make("doomed");
    Transform& other = Make("other").transform();
    int updates = 0, completes = 0, sequenceCompletes = 0;
    Tween move =
        LocalMove(doomed.transform(), {5, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completes;
        });
    // This sequence mixes a step on the doomed object with one on a survivor, so the loss of one
    // target can be told from the loss of the whole sequence.
    tweens()
        .NewSequence()
        .Append(LocalMoveY(doomed.transform(), 3, 0.5f))
        .Join(LocalMoveY(other, 3, 0.5f))
        .OnComplete([&] { ++sequenceCompletes; });
    h.Step(6);
    // Without at least one update beforehand, the unchanged count checked later would prove
    // nothing.
    ASSERT_GT(updates, 0);
    h.scene().Destroy(doomed);
    h.Step();  // the destruction is carried out at the end of this frame
    // Counted only after the frame that carries out the destruction, since the tween may still
    // update during it.
    const int before = updates;
    // Long enough for both the 1 s move and the 0.5 s sequence to have ended had nothing been
    // destroyed.
    h.StepSeconds(1.5f);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(other.localPosition().y, 3) << "the sequence goes on for the other target";
    EXPECT_EQ(sequenceCompletes, 1);
}

TEST_F(TransformTweensTest, FrameUsesScaledTimeUnlessUnscaled) {
    Transform& scaled = Make("scaled").transform();
    Transform& unscaled = Make("unscaled").transform();
    MoveX(scaled, 1, 0.5f).SetEase(Ease::Linear);
    MoveX(unscaled, 1, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    // Stops scaled time before the first frame, so only the unscaled tween advances: 15 frames are
    // 0.25 s, half its duration.
    h.scene().clock().timeScale = 0;
    h.Step(15);
    EXPECT_EQ(scaled.position().x, 0);
    EXPECT_NEAR(unscaled.position().x, 0.5f, 1e-4f);
}

// A floating motion: a relative local move looping forever there and back.
TEST_F(TransformTweensTest, LoopingYoyoMove) {
    Transform& t = Make("floating").transform();
    t.SetLocalPosition({1, 2, 3});
    // Being relative, the vector is an offset: z swings between 3 and 3.5, not towards 0.5.
    Tween floating = LocalMove(t, Vector3(0, 0, 1) * 0.5f, 0.6f)
                         .SetRelative()
                         .SetEase(Ease::InCubic)
                         .SetLoops(-1, LoopType::Yoyo);
    // Both start outside the range of the motion, so the first frame replaces them.
    float lowest = 10, highest = -10;
    // Ten seconds hold over sixteen one-way trips. Each takes 0.6 s, exactly 36 frames, so some
    // frames fall on the turning points; otherwise the tight tolerances below would miss the peak.
    for (int frame = 0; frame < 600; ++frame) {
        h.Step();
        lowest = std::min(lowest, t.localPosition().z);
        highest = std::max(highest, t.localPosition().z);
        EXPECT_EQ(t.localPosition().x, 1);
    }
    // A relative move that added its offset again on each loop would drift out of these bounds.
    EXPECT_NEAR(lowest, 3, 1e-3f);
    EXPECT_NEAR(highest, 3.5f, 1e-3f);
    EXPECT_TRUE(floating.IsPlaying());
}

TEST_F(TransformTweensTest, KillByTransformStopsItsTweensWithoutCompleting) {
    Transform& t = Make("target").transform();
    Transform& other = Make("other").transform();
    int completes = 0;
    Move(t, {4, 0, 0}, 1).OnComplete([&] { ++completes; });
    Scale(t, 3.0f, 1).OnComplete([&] { ++completes; });
    Move(other, {4, 0, 0}, 1);
    h.Step(30);
    const Vector3 at = t.position(), size = t.localScale();
    // Counts the move and the scale of this transform; the tween of the other object is not
    // included.
    EXPECT_EQ(Kill(t), 2);
    // By now 1.5 s have passed, enough for the surviving 1 s move to arrive and for the killed
    // ones to show any further change.
    h.StepSeconds(1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(t.position(), at);
    EXPECT_EQ(t.localScale(), size);
    EXPECT_EQ(other.position().x, 4);
}

TEST_F(TransformTweensTest, PunchReturnsToItsStart) {
    Transform& t = Make("punched").transform();
    t.SetLocalPosition({1, 1, 1});
    PunchPosition(t, {0, 1, 0}, 0.5f, 10, 1);
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        highest = std::max(highest, t.localPosition().y);
    }
    // The first swing carries y from 1 by nearly the whole punch of 1; the tolerance allows for
    // the peak falling between frames.
    EXPECT_NEAR(highest, 2, 0.05f);
    EXPECT_EQ(t.localPosition(), Vector3(1));
}

}  // namespace
}  // namespace engine::tween
