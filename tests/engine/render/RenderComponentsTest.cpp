// The scene side of drawing, headless: materials shared and instanced, renderers joining the
// render system while active, animator triggers, particle effects with children and detached.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// Checks the drawing components by what they hand over, not by pixels: a renderer's Collect fills
// a DrawList, and the tests read its items, colours and order. State that moves with time, such as
// clips and particles, is advanced by stepping the harness and then read back from the component.
// googletest builds a new fixture for each test, so each starts with its own harness and scene.
// Several tests set a component up before the first step, because that step is when effects that
// play on awake start.
class RenderComponentsTest : public ::testing::Test {
  protected:
    Scene& scene() { return harness_.scene(); }
    MeshRenderer& AddBox(const char* name, MaterialPtr material) {
        // Built on the first call and then shared by all boxes of the test program, so boxes can
        // differ in their material but not in their mesh.
        static const MeshPtr box = MeshBuilder().Box({1, 1, 1}).Build();
        return scene().CreateObject(name).AddComponent<MeshRenderer>(box, std::move(material));
    }
    // Collects into a fresh list, so the result reflects the material at the time of the call. The
    // renderer must be visible: with zero alpha it adds no item, and there would be no colour to
    // read.
    static Color ColorOf(const MeshRenderer& renderer) {
        DrawList list;
        renderer.Collect(list);
        return list.opaque().empty() ? list.transparent().at(0).color : list.opaque()[0].color;
    }
    testing::Harness harness_;
};

TEST_F(RenderComponentsTest, SharedMaterialRecoloursEveryUserAndAnInstanceBreaksAway) {
    auto ground = std::make_shared<Material>("Ground", Color::Green());
    MeshRenderer& a = AddBox("A", ground);
    MeshRenderer& b = AddBox("B", ground);
    ground->SetColor(Color::Red());
    EXPECT_EQ(ColorOf(a), Color::Red());
    EXPECT_EQ(ColorOf(b), Color::Red());

    // The first access through material() gives b a copy of its own; from here on, changes to
    // ground reach a but not b.
    b.material().SetColor(Color::Blue());
    EXPECT_EQ(ground->color(), Color::Red()) << "the instance is a copy";
    EXPECT_EQ(ColorOf(b), Color::Blue());
    EXPECT_NE(b.sharedMaterial(), ground);
    ground->SetColor(Color::White());
    EXPECT_EQ(ColorOf(b), Color::Blue()) << "the instance no longer follows the shared one";
    EXPECT_EQ(&b.material(), &b.material()) << "one instance, made once";

    // Assigning a shared material drops the instance: b shows ground's current white, not the blue
    // set on its copy.
    b.SetSharedMaterial(ground);
    EXPECT_EQ(ColorOf(b), Color::White());
}

// The pass is chosen at each Collect from the material's current alpha: 0.5 gives one transparent
// item, 0 gives none, with the renderer itself untouched.
TEST_F(RenderComponentsTest, TranslucentColourMovesAnItemToTheTransparentPassAndZeroAlphaHidesIt) {
    auto m = std::make_shared<Material>("Fade", Color(1, 1, 1, 0.5f));
    MeshRenderer& r = AddBox("Fading", m);
    DrawList list;
    r.Collect(list);
    EXPECT_EQ(list.transparent().size(), 1u);
    m->SetColor(Color(1, 1, 1, 0));
    // Collect appends, so without clearing, the item from the half-transparent pass would still be
    // counted.
    list.Clear();
    r.Collect(list);
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(RenderComponentsTest, RenderersTakePartOnlyWhileActiveAndEnabled) {
    RenderSystem& system = scene().GetSystem<RenderSystem>();
    MeshRenderer& r = AddBox("Box", std::make_shared<Material>());
    harness_.Step(1);
    EXPECT_EQ(system.rendererCount(), 1u);
    // Switching the object or the component off and on changes the count at once, with no frame
    // between; the destroyed object is only checked after a step.
    r.gameObject().SetActive(false);
    EXPECT_EQ(system.rendererCount(), 0u);
    r.gameObject().SetActive(true);
    r.SetEnabled(false);
    EXPECT_EQ(system.rendererCount(), 0u);
    r.SetEnabled(true);
    EXPECT_EQ(system.rendererCount(), 1u);
    scene().Destroy(r.gameObject());
    harness_.Step(1);
    EXPECT_EQ(system.rendererCount(), 0u);
}

TEST_F(RenderComponentsTest, RingSpriteReadsTheEmptyArcFromItsOwnMaterial) {
    SceneObject& a = scene().CreateObject("RingA");
    SceneObject& b = scene().CreateObject("RingB");
    auto& ringA = a.AddComponent<SpriteRenderer>();
    auto& ringB = b.AddComponent<SpriteRenderer>();
    // Writing through material() gives ringA its own instance, and the float set there is what
    // turns its sprite into a ring. A is collected first, so it is item 0 and the untouched B is
    // item 1.
    ringA.material().SetFloat("_Arc2", 90);
    DrawList list;
    ringA.Collect(list);
    ringB.Collect(list);
    ASSERT_EQ(list.transparent().size(), 2u);
    EXPECT_EQ(list.transparent()[0].shape, SpriteShape::Ring);
    EXPECT_FLOAT_EQ(list.transparent()[0].arcEmptyDegrees, 90);
    EXPECT_EQ(list.transparent()[1].shape, SpriteShape::None) << "instances are not shared";
}

TEST_F(RenderComponentsTest, TriggerPlaysItsClipFromTheStartAndAppliesColourToTheText) {
    SceneObject& coin = scene().CreateObject("Coin");
    auto& text = coin.AddComponent<WorldText>("+14");
    auto& animator = coin.AddComponent<Animator>();
    // A one-second clip: halfway through, y is 1.5 and the text's alpha 0.5.
    animator.SetClip("GenerateCoin", AnimationClip("GenerateCoin")
                                         .Position(0, {0, 1, 0})
                                         .Position(1, {0, 2, 0})
                                         .Tint(0, Color::White())
                                         .Tint(1, Color(1, 1, 1, 0)));
    harness_.Step(1);
    EXPECT_FALSE(animator.isPlaying());
    animator.SetTrigger("NoSuchTrigger");
    EXPECT_FALSE(animator.isPlaying());
    harness_.Step(1);
    EXPECT_EQ(animator.playCount(), 0) << "a trigger without a clip starts nothing";

    animator.SetTrigger("GenerateCoin");
    animator.SetTrigger("GenerateCoin");  // twice in one frame: one start
    harness_.Step(1);
    EXPECT_EQ(animator.playCount(), 1);
    // The frame that starts the clip shows its time 0 exactly, without advancing by that frame's
    // length.
    EXPECT_FLOAT_EQ(coin.transform().localPosition().y, 1.0f) << "the first pose is the start";
    harness_.StepSeconds(0.5f);
    EXPECT_NEAR(coin.transform().localPosition().y, 1.5f, 0.05f);
    EXPECT_NEAR(text.color().a, 0.5f, 0.05f);
    animator.SetTrigger("GenerateCoin");  // again while playing: restarts
    harness_.Step(1);
    EXPECT_FLOAT_EQ(coin.transform().localPosition().y, 1.0f);
    // Past the clip's one-second end, so playback has stopped. The two plays counted are the
    // doubled trigger, taken as one, and the restart.
    harness_.StepSeconds(1.2f);
    EXPECT_EQ(animator.playCount(), 2);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FLOAT_EQ(coin.transform().localPosition().y, 2.0f) << "the last pose holds";
    EXPECT_EQ(animator.currentTrigger(), "GenerateCoin");
}

TEST_F(RenderComponentsTest, FloatParametersAndTriggersAnswerToTheirNamesAndIds) {
    auto& animator = scene().CreateObject("Figure").AddComponent<Animator>();
    animator.SetClip("Dancing", AnimationClip("Dancing").Position(0, {0, 3, 0}));
    const int speed = Animator::StringToHash("Speed");
    // The second name is put together at run time, so equal ids must come from the characters and
    // not from the address of one literal.
    EXPECT_EQ(speed, Animator::StringToHash(std::string("Sp") + "eed")) << "one id per name";
    EXPECT_NE(speed, Animator::StringToHash("Speed "));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0) << "never set";
    // Written by id and read by name, then the other way round below: both reach the same
    // parameter.
    animator.SetFloat(speed, 2.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
    animator.SetFloat("Speed", -1);
    animator.SetFloat("Lean", 4);
    EXPECT_FLOAT_EQ(animator.GetFloat(speed), -1);
    EXPECT_FLOAT_EQ(animator.GetFloat("Lean"), 4);

    animator.SetTrigger(Animator::StringToHash("Death"));  // no clip: ignored
    harness_.Step(1);
    EXPECT_EQ(animator.playCount(), 0);
    animator.SetTrigger(Animator::StringToHash("Dancing"));
    harness_.Step(1);
    EXPECT_EQ(animator.currentTrigger(), "Dancing");
    EXPECT_FLOAT_EQ(animator.transform().localPosition().y, 3);
}

// Ten particles at time zero, each living exactly five seconds. The tests using it run far shorter
// than that, so particles vanish only when something removes them.
ParticleSettings OneBurst() {
    ParticleSettings s;
    s.bursts = {{0.0f, 10}};
    s.startLifetime = {5, 5};
    return s;
}

TEST_F(RenderComponentsTest, PlayAndStopReachTheEffectsOfChildObjects) {
    SceneObject& root = scene().CreateObject("Explosion");
    auto& parent = root.AddComponent<ParticleSystem>(OneBurst());
    SceneObject& child = scene().CreateObject("Smoke", &root.transform());
    auto& smoke = child.AddComponent<ParticleSystem>(OneBurst());
    // Must come before the first step, which would otherwise start both effects.
    parent.SetPlayOnAwake(false);
    smoke.SetPlayOnAwake(false);
    harness_.Step(1);
    EXPECT_FALSE(parent.IsAlive());

    EXPECT_EQ(parent.playCount(), 0) << "not played on awake";

    // Passing false plays this effect alone; the plain Play() below also reaches the child. The
    // parent therefore counts two plays, the second made while it was already playing, and the
    // child one.
    parent.Play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(smoke.isPlaying());
    parent.Play();
    harness_.Step(1);
    EXPECT_EQ(smoke.particleCount(), 10);
    EXPECT_EQ(parent.playCount(), 2);
    EXPECT_EQ(smoke.playCount(), 1);
    // The child's five-second particles are gone without another step, so this stop reaches
    // children and also clears what is alive.
    parent.Stop(true, true);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
}

// At 30 particles a second, about one second of frames emits roughly 31, well below the limit of
// 100 and long before the first one dies. Particle 0 thus stays the same particle throughout, and
// its position can be compared between frames.
TEST_F(RenderComponentsTest, AnEffectSteppedAtHalfTheFrameRateMovesEveryOtherFrameAndKeepsItsRate) {
    ParticleSettings s;
    s.looping = true;
    s.bursts.clear();
    s.rateOverTime = 30;
    s.startLifetime = {5, 5};
    s.startSpeed = {1, 1};
    s.maxParticles = 100;
    auto& smooth = scene().CreateObject("Every frame").AddComponent<ParticleSystem>(s);
    s.stepSeconds = 1.0f / 30;
    auto& stepped = scene().CreateObject("Stepped").AddComponent<ParticleSystem>(s);
    // Two frames make up one 1/30 second step, enough for the stepped effect to have emitted its
    // first particle.
    harness_.Step(2);
    ASSERT_GT(stepped.particleCount(), 0);
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Vector3 before = stepped.simulation().particles()[0].position;
        harness_.Step(1);
        if (stepped.simulation().particles()[0].position != before) ++moves;
    }
    // 60 frames at two frames a step make 30 moves; on the frames between, the position stays
    // exactly equal.
    EXPECT_EQ(moves, 30) << "a move every other frame";
    EXPECT_NEAR(stepped.particleCount(), smooth.particleCount(), 1) << "as many emitted";
}

TEST_F(RenderComponentsTest, PlayOnAwakeStartsAnEffectWhenItsObjectFirstBecomesActive) {
    SceneObject& o = scene().CreateObject("Sparks");
    auto& effect = o.AddComponent<ParticleSystem>(OneBurst());
    harness_.Step(1);
    EXPECT_EQ(effect.particleCount(), 10);
    EXPECT_EQ(effect.playCount(), 1);
}

TEST_F(RenderComponentsTest, PlayDetachedLeavesTheParentAndIsDestroyedAfterItsDuration) {
    SceneObject& item = scene().CreateObject("Item");
    item.transform().SetPosition({3, 0, 0});
    SceneObject& fx = scene().CreateObject("Blast", &item.transform());
    auto& effect = fx.AddComponent<ParticleSystem>(OneBurst());
    effect.SetPlayOnAwake(false);
    harness_.Step(1);
    // The reference turns false once the object is destroyed, so the end of the test can ask about
    // it without touching fx, which would then dangle.
    Ref<SceneObject> blast = &fx;

    // Detaching has to happen before the item is destroyed, and it keeps the world position: x
    // stays 3 although the parent that supplied it is gone.
    effect.PlayDetached(0.5f);
    EXPECT_EQ(fx.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(fx.transform().position().x, 3.0f) << "stays where it was";
    scene().Destroy(item);
    harness_.Step(1);
    ASSERT_TRUE(blast) << "outlives its former parent";
    EXPECT_TRUE(effect.isPlaying() || effect.particleCount() > 0);
    // Beyond the 0.5 seconds asked for but far short of the particles' five, so it is the given
    // duration that ends the object, not the effect running out.
    harness_.StepSeconds(0.6f);
    EXPECT_FALSE(blast) << "destroyed after its duration";
}

}  // namespace
}  // namespace engine
