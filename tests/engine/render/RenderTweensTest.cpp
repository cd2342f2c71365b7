// The tween shortcuts of materials and sprite renderers: end values, targets, and how long the
// material of a tween lives.
#include "engine/render/RenderTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Harness.h"

namespace engine::tween {
namespace {

class RenderTweensTest : public ::testing::Test {
  protected:
    TweenSystem& tweens() { return TweenSystem::Of(h.scene()); }
    // Steps of 0.05 seconds: a tween of 0.5 seconds needs ten, and the tests run eleven to be past
    // its end despite rounding.
    testing::Harness h{0.05f};
};

TEST_F(RenderTweensTest, MaterialColourAlphaAndFloatProperty) {
    auto ground = std::make_shared<Material>("Ground", Color::Green());
    auto ring = std::make_shared<Material>("Ring", Color::White(), ShaderKind::Unlit);
    DoColor(*ground, Color(0, 0, 1, 1), 0.5f);
    DoFade(ring, 0.25f, 0.5f);
    // Linear easing makes the halfway value exact: after five steps, 0.25 of 0.5 seconds, the
    // float is 360 * 0.5 = 180.
    DoFloat(*ring, "_Arc2", 360, 0.5f).SetEase(Ease::Linear);
    h.Step(5);
    EXPECT_NEAR(ring->GetFloat("_Arc2"), 180, 1e-3f) << "an unset property starts from 0";
    h.Step(6);
    EXPECT_EQ(ground->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(ring->color(), Color(1, 1, 1, 0.25f)) << "the fade leaves the colour";
    EXPECT_FLOAT_EQ(ring->GetFloat("_Arc2"), 360);
    EXPECT_TRUE(ring->IsTransparent());

    DoColor(ground, Color::Red(), 1);
    DoFloat(ring, "_Arc2", 0, 1);
    h.Step(2);
    // The material's address is the tween's target, and Kill returns how many tweens it ended: one
    // for each material.
    EXPECT_EQ(tweens().Kill(ground.get()), 1);
    EXPECT_EQ(tweens().Kill(ring.get()), 1);
    const Color stoppedAt = ground->color();
    // Twenty steps are the full second the tween would have taken, so a tween still running would
    // have changed the colour.
    h.Step(20);
    EXPECT_EQ(ground->color(), stoppedAt);
}

TEST_F(RenderTweensTest, ASharedMaterialIsHeldUntilItsTweenEnds) {
    auto material = std::make_shared<Material>("Fading");
    // Watches the material without owning it, so that the tween's hold alone decides whether it
    // lives.
    const std::weak_ptr<Material> watch = material;
    DoFade(material, 0, 0.5f);
    // From here on the running tween is what keeps the material alive.
    material.reset();
    h.Step(5);
    ASSERT_FALSE(watch.expired());
    EXPECT_GT(watch.lock()->color().a, 0);
    h.Step(6);
    EXPECT_TRUE(watch.expired()) << "let go when the tween ended";
}

TEST_F(RenderTweensTest, AnInstanceTweenLinkedToItsRendererEndsWithIt) {
    SceneObject& item = h.scene().CreateObject("item");
    auto& renderer = item.AddComponent<MeshRenderer>(MeshBuilder().Box({1, 1, 1}).Build(),
                                                     std::make_shared<Material>());
    // The material is passed by reference here, and the last argument ties the tween to the
    // renderer's life.
    const Tween tween = DoColor(renderer.material(), Color::Black(), 1, &renderer);
    h.Step(2);
    h.scene().Destroy(item);  // the instance goes with the renderer
    // Five of the twenty steps have run by now, so the tween cannot have ended by reaching its
    // duration.
    h.Step(3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(RenderTweensTest, SpriteRendererColourAndAlpha) {
    auto& sprite = h.scene().CreateObject("sprite").AddComponent<SpriteRenderer>();
    DoColor(sprite, Color(1, 0, 0, 1), 0.25f);
    // Both tweens touch alpha. The colour tween ends at 0.25 seconds with alpha 1; the fade runs
    // on to 0.5 seconds and has the last word, leaving 0.5.
    DoFade(sprite, 0.5f, 0.5f);  // updated after the colour, and longer
    h.Step(11);
    EXPECT_EQ(sprite.color(), Color(1, 0, 0, 0.5f));

    DoFade(sprite, 0, 1);
    // The earlier tweens have finished and no longer count, which leaves the new fade as the one
    // killed.
    EXPECT_EQ(tweens().Kill(&sprite), 1);
}

}  // namespace
}  // namespace engine::tween
