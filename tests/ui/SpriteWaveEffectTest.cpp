/*
 * Runs the wave around a box and checks its placement, its one-second course and its restart. The
 * fixture places a 2 by 1 by 3 box in the world and builds the wave's object inactive, with an
 * outline sprite drawn outside a mask sprite. Showing the wave activates that object, moves it to
 * the box, widens it from scale 1 to 1.1 while the outline goes from `from` to `to`, and
 * deactivates it at the end.
 */
#include "ui/SpriteWaveEffect.h"

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/Harness.h"

namespace {

using engine::Color;
using engine::Vector3;

// Compares the axes one by one, so a failure names the one that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SpriteWaveEffectTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{0.01f};
    SpriteWaveEffect* wave = nullptr;
    engine::SpriteRenderer* outline = nullptr;
    engine::SceneObject* mask = nullptr;
    engine::MeshRenderer* box = nullptr;
    // Green and alpha both fall from 1 to 0, so either can be read as the progress of the
    // recolouring.
    const Color from{1, 1, 0, 1}, to{1, 0, 0, 0};

    void SetUp() override {
        engine::SceneObject& target = h.scene().CreateObject("Box");
        target.transform().SetPosition({3, 0.5f, 4});
        // Width and depth differ, so swapped axes would show in the sprites' scales.
        box = &target.AddComponent<engine::MeshRenderer>(
            engine::MeshBuilder().Box({2, 1, 3}).Build(),
            std::make_shared<engine::Material>("Box", Color::White()));
        h.scene().Build("Wave", [&](engine::SceneObject& root) {
            engine::SceneObject& sprite = h.scene().CreateObject("Outline", &root.transform());
            outline = &sprite.AddComponent<engine::SpriteRenderer>();
            outline->SetStencil(engine::StencilRole::OutsideMask);
            mask = &h.scene().CreateObject("Mask", &root.transform());
            mask->AddComponent<engine::SpriteRenderer>().SetStencil(engine::StencilRole::Mask);
            wave = &root.AddComponent<SpriteWaveEffect>();
            wave->_spriteRenderer = outline;
            wave->_sprite = &sprite;
            wave->_mask = mask;
            wave->_fromColor = from;
            wave->_toColor = to;
            // Must be off at the start, or `shown()` could not tell whether Show has done
            // anything.
            root.SetActive(false);
        });
        h.Step();
    }
    bool shown() const { return wave->gameObject().activeSelf(); }
    float scale() const { return wave->transform().localScale().x; }
};

TEST_F(SpriteWaveEffectTest, WithoutATargetNothingHappens) {
    // A wave that started would put the scale back to 1, so a scale still at 2 shows that Show
    // left before touching anything.
    wave->transform().SetLocalScale({2, 2, 2});
    const size_t tweens = engine::tween::TweenSystem::Of(h.scene()).liveCount();
    wave->Show();  // no `_target`
    wave->Show(nullptr);
    EXPECT_FALSE(shown());
    EXPECT_EQ(scale(), 2);
    EXPECT_EQ(engine::tween::TweenSystem::Of(h.scene()).liveCount(), tweens);
}

TEST_F(SpriteWaveEffectTest, OutlinesTheFootprintWidensRecoloursAndHides) {
    wave->_target = box;
    wave->Show();
    EXPECT_TRUE(shown());
    ExpectNear(wave->transform().position(), {3, 0.5f, 4});
    // The sprite's x and y take the box's x and z, its height being left out. The outline adds 0.6
    // to each, 0.3 a side: 2 + 0.6 = 2.6 and 3 + 0.6 = 3.6. The mask has the bare footprint, so
    // just the rim between them is drawn.
    ExpectNear(outline->transform().localScale(), {2.6f, 3.6f, 1});
    ExpectNear(mask->transform().localScale(), {2, 3, 1});
    EXPECT_EQ(outline->color().g, 1);
    // Checked 0.01 s before the end and again 0.01 s after it.
    h.StepSeconds(0.99f);
    EXPECT_TRUE(shown());
    EXPECT_GT(scale(), 1.09f);
    EXPECT_LT(outline->color().g, 0.01f);
    h.StepSeconds(0.02f);
    EXPECT_FALSE(shown());
    // Hiding does not reset the scale or the colour; the next Show does that.
    EXPECT_NEAR(scale(), 1.1f, 1e-5f);
    EXPECT_NEAR(outline->color().a, 0, 1e-5f);
}

TEST_F(SpriteWaveEffectTest, ANewWaveRestartsAndIsNotHiddenByTheFirstOnesEnd) {
    wave->Show(box);
    h.StepSeconds(0.6f);
    wave->Show(box);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(outline->color().g, 1);
    // The first wave would have ended at 1 s and it is now 1.2 s. Had its end still been pending,
    // it would have switched the object off in the middle of the second wave.
    h.StepSeconds(0.6f);  // past the first wave's end
    EXPECT_TRUE(shown());
    EXPECT_LT(scale(), 1.1f);
    // The second wave has now run 0.6 + 0.41 = 1.01 s.
    h.StepSeconds(0.41f);
    EXPECT_FALSE(shown());
    EXPECT_NEAR(scale(), 1.1f, 1e-5f);
}

}  // namespace
