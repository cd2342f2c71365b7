// The apple example on real bodies, contacts, materials and world text, headless: it grows, is
// whole and falls, rots, is eaten by the player and goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/support/Harness.h"
#include "toolkit/StateMachineExample/AppleStateManager.h"
#include "toolkit/StateMachineExample/StateMachineExamplePlayerController.h"

using engine::BoxCollider;
using engine::Color;
using engine::MeshRenderer;
using engine::Ref;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using engine::WorldText;

namespace {

constexpr float kFrame = 0.05f;

class AppleTest : public ::testing::Test {
  protected:
    // Plain pointers to objects that live in the scene, so they can't tell when the apple has been
    // destroyed. A test that outlives its apple has to watch it through a Ref, as the first test
    // does.
    struct Apple {
        SceneObject* object;
        AppleStateManager* manager;
        SceneObject* view;
        SceneObject* chewedView;
    };

    // A sphere body that hangs (no gravity) while it grows, with a red look and an eaten look
    // that share one material.
    Apple MakeApple(Vector3 at) {
        // Built once and shared by all apples of the run, which is fine because the tests only
        // recolour and hide the looks and leave the mesh alone.
        static const engine::MeshPtr sphere = engine::MeshBuilder().Sphere(0.5f).Build();
        SceneObject& apple = game.scene().CreateObject("Apple");
        apple.transform().SetPosition(at);
        apple.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        // Without gravity the apple stays where it was put for the whole growth. Gravity being on
        // later is therefore the state machine's work, and the first test checks for it.
        apple.AddComponent<Rigidbody>().SetUseGravity(false);
        SceneObject& view = game.scene().CreateObject("View", &apple.transform());
        view.AddComponent<MeshRenderer>(sphere, appleMaterial);
        SceneObject& chewed = game.scene().CreateObject("ChewedView", &apple.transform());
        chewed.AddComponent<MeshRenderer>(sphere, appleMaterial);
        chewed.SetActive(false);
        auto& manager = apple.AddComponent<AppleStateManager>();
        // Both looks are handed over before the first Step, so the states have them from the first
        // frame on.
        manager.SetView(&view.transform());
        manager.SetChewedView(&chewed.transform());
        return {&apple, &manager, &view, &chewed};
    }

    // A kinematic box tagged "Player" with its health on a text above it.
    StateMachineExamplePlayerController& MakePlayer(Vector3 at, int health) {
        // The box is 1 high and centred on the given point, so its top lies 0.5 above it: y = 0.5
        // for a player at the origin. The drop heights in the tests build on this.
        SceneObject& player = game.scene().CreateObject("Player");
        player.SetTag("Player");
        player.transform().SetPosition(at);
        player.AddComponent<BoxCollider>().SetSize({2, 1, 2});
        // Kinematic, so neither gravity nor the apple landing on it moves the player away from its
        // place.
        player.AddComponent<Rigidbody>().SetIsKinematic(true);
        SceneObject& label = game.scene().CreateObject("Health", &player.transform());
        label.transform().SetLocalPosition({0, 1, 0});
        auto& controller = player.AddComponent<StateMachineExamplePlayerController>();
        controller._healthText = label.AddComponent<WorldText>();
        controller._health = health;
        return controller;
    }

    // The box is 1 high and centred at y = -0.5, which puts its top at y = 0. A full-size apple of
    // radius 0.5 lying on it has its centre at y = 0.5.
    void MakeGround() {
        SceneObject& ground = game.scene().CreateObject("Ground");
        ground.SetTag("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    }

    // States are members of their manager and are compared by address, so a state of one apple is
    // not the same as the like-named state of another.
    static bool In(const Apple& apple, const IAppleBaseState& state) {
        return apple.manager->currentState() == &state;
    }
    static std::string TextOf(const StateMachineExamplePlayerController& player) {
        return player._healthText->text();
    }
    // Reads the material as this renderer sees it, which may differ from appleMaterial: after
    // rotting the look reads black while the shared material is still red.
    static Color ColorOf(SceneObject& look) {
        return look.GetComponent<MeshRenderer>()->material().color();
    }

    // Declared before the harness, so it is built first and destroyed last, and listens for the
    // whole life of the game.
    engine::testing::LogCapture log;
    engine::testing::Harness game{kFrame};
    engine::MaterialPtr appleMaterial = std::make_shared<engine::Material>("Apple", Color::Red());
};

// The whole life of an apple that is eaten fresh, without any help from the test: its underside is
// 2 above the player's top when full size, so it falls onto the player as soon as gravity is
// switched on.
TEST_F(AppleTest, GrowsThenFallsOntoThePlayerWhoEatsItWholeAndItGoes) {
    auto& player = MakePlayer({0, 0, 0}, 3);
    Apple apple = MakeApple({0, 3, 0});
    // Turns false when the object is destroyed, which is how the end of the test sees the apple go
    // without touching a dangling pointer.
    Ref<SceneObject> alive = apple.object;

    game.Step();
    ASSERT_TRUE(In(apple, apple.manager->GrowingState));
    // Entered at 0.1 and grown by its first frame.
    EXPECT_NEAR(apple.object->transform().localScale().x, 0.1f + 0.1f * kFrame, 1e-6f);
    EXPECT_EQ(apple.manager->Rb(), apple.object->GetComponent<Rigidbody>());
    EXPECT_EQ(TextOf(player), "3");

    // Growing from 0.1 to 1 at 0.1 per second takes 0.9 / 0.1 = 9 seconds, or about 180 frames of
    // 0.05.
    ASSERT_TRUE(game.StepUntil([&] { return In(apple, apple.manager->WholeState); }));
    EXPECT_TRUE(apple.manager->Rb()->useGravity());
    EXPECT_NEAR(game.time(), 9, 0.2f);  // 0.1 to 1 at 0.1 per second

    ASSERT_TRUE(game.StepUntil([&] { return In(apple, apple.manager->ChewedState); }, 60));
    EXPECT_EQ(player._health, 4);
    EXPECT_EQ(TextOf(player), "4");
    EXPECT_FALSE(apple.view->activeSelf());
    EXPECT_TRUE(apple.chewedView->activeSelf());
    // The chewed look is read rather than the plain one, as it is the one now shown. Red tells
    // that the apple came here straight from the whole state.
    EXPECT_EQ(ColorOf(*apple.chewedView), Color::Red()) << "eaten fresh: not rotten";

    // The apple goes 5 seconds after being eaten. The two frames of slack cover the frame in which
    // the switch is noticed and the one in which the object is removed.
    const float chewedAt = game.time();
    ASSERT_TRUE(game.StepUntil([&] { return !alive; }));
    EXPECT_NEAR(game.time() - chewedAt, 5, 2 * kFrame);
    EXPECT_EQ(player._health, 4) << "lying on the player after being eaten changes nothing";
    // Comparing the full list also proves the order, that each state was entered once, and that
    // the rotten state was skipped.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"info: Apple hello from the growing state",
                                                     "info: Apple hello from the whole state",
                                                     "info: Apple hello from the chewed state"}));
}

TEST_F(AppleTest, BecomesWholeInTheFirstFrameThatFindsItFullSize) {
    Apple apple = MakeApple({0, 3, 0});
    game.Step();
    // Two scales are kept because the switch is seen only after the Step that makes it. When the
    // loop ends, before is the scale that the switching frame found and beforeThat the one a frame
    // earlier.
    float before = apple.object->transform().localScale().x;
    float beforeThat = 0;
    while (In(apple, apple.manager->GrowingState)) {
        beforeThat = before;
        before = apple.object->transform().localScale().x;
        game.Step();
    }
    EXPECT_TRUE(In(apple, apple.manager->WholeState));
    EXPECT_GE(before, 1);
    EXPECT_LT(beforeThat, 1);
    // If the switching frame also grew the apple, its scale would now be 0.005 above before.
    EXPECT_EQ(apple.object->transform().localScale().x, before) << "no growth in the switch";
    // One frame adds 0.1 * 0.05 = 0.005, so the limit is 1.005. The extra 1e-4 leaves room for the
    // float error of some 180 additions.
    EXPECT_LT(before, 1 + 0.1f * kFrame + 1e-4f) << "at most one frame's growth above 1";
}

TEST_F(AppleTest, RotsOnTheGroundTurnsBlackAndCostsThePlayerHealthWhenEaten) {
    MakeGround();
    // The player's box spans x from 5 to 7, well clear of the apple falling at x = 0, so the apple
    // can lie and rot untouched.
    auto& player = MakePlayer({6, 0.5f, 0}, 3);
    Apple apple = MakeApple({0, 1.5f, 0});

    ASSERT_TRUE(game.StepUntil([&] { return In(apple, apple.manager->WholeState); }));
    const float wholeAt = game.time();
    // Three seconds are enough for the short fall and well inside the 10 seconds that a whole
    // apple takes to rot.
    game.StepSeconds(3);  // fallen on the ground, which is not the player: still whole
    EXPECT_TRUE(In(apple, apple.manager->WholeState));
    EXPECT_NEAR(apple.object->transform().position().y, 0.5f, 0.05f);

    ASSERT_TRUE(game.StepUntil([&] { return In(apple, apple.manager->RottenState); }));
    EXPECT_NEAR(game.time() - wholeAt, 10, 2 * kFrame);
    // Both looks must turn black, also the hidden chewed one, or an apple eaten when rotten would
    // suddenly look fresh.
    EXPECT_EQ(ColorOf(*apple.view), Color::Black());
    EXPECT_EQ(ColorOf(*apple.chewedView), Color::Black());
    // Other apples may use the same material, so rotting one of them must not recolour the rest.
    EXPECT_EQ(appleMaterial->color(), Color::Red()) << "the shared material keeps its colour";
    EXPECT_EQ(player._health, 3);

    // Dropped onto the player.
    apple.object->transform().SetPosition({6, 2.5f, 0});
    // The player's top is at y = 1 and the moved apple's underside at y = 2, so it falls 1 before
    // it touches. Eaten rotten it costs one health: 3 becomes 2.
    ASSERT_TRUE(game.StepUntil([&] { return In(apple, apple.manager->ChewedState); }, 60));
    EXPECT_EQ(player._health, 2);
    EXPECT_EQ(TextOf(player), "2");
    EXPECT_FALSE(apple.view->activeSelf());
    EXPECT_TRUE(apple.chewedView->activeSelf());
    EXPECT_TRUE(log.Contains("Apple hello from the rotten state"));
}

// Contacts delivered by hand to each state: only the player's count, and only in the whole and
// the rotten state.
TEST_F(AppleTest, ContactsInEachState) {
    // The values double as indices into the states array below, so both must keep the same order.
    enum Which { Growing, Whole, Rotten, Chewed };
    struct Case {
        Which state;
        const char* tag;
        Which after;
        int health;
    };
    // The player starts each case with health 3: eaten whole gives 4, eaten rotten gives 2, and in
    // the other cases it stays 3.
    const Case cases[] = {
        {Growing, "Player", Growing, 3}, {Growing, "Ground", Growing, 3},
        {Whole, "Player", Chewed, 4},    {Whole, "Ground", Whole, 3},
        {Rotten, "Player", Chewed, 2},   {Rotten, "Ground", Rotten, 3},
        {Chewed, "Player", Chewed, 3},   {Chewed, "Ground", Chewed, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " touching state " + std::to_string(c.state));
        auto& player = MakePlayer({0, 0, 0}, 3);
        SceneObject& toucher = player.gameObject();
        // The Ground cases use the same object, with its health controller, under another tag.
        // This shows that the tag decides and not the components of the toucher.
        toucher.SetTag(c.tag);
        // Hung 10 above the player, so physics brings about no contact of its own in the one frame
        // of the case.
        Apple apple = MakeApple({0, 10, 0});
        // One frame lets the manager enter its growing state by itself before the test forces
        // another one.
        game.Step();
        IAppleBaseState* states[] = {&apple.manager->GrowingState, &apple.manager->WholeState,
                                     &apple.manager->RottenState, &apple.manager->ChewedState};
        apple.manager->SwitchState(*states[c.state]);
        // Read after the switch, because entering the chewed state hides the view already. What
        // counts is whether the contact changes anything beyond that.
        const bool viewShown = apple.view->activeSelf();

        engine::Collision contact;
        contact.collider = toucher.GetComponent<BoxCollider>();
        apple.manager->OnCollisionEnter(contact);

        EXPECT_EQ(apple.manager->currentState(), states[c.after]);
        EXPECT_EQ(player._health, c.health);
        if (c.after == c.state) {
            EXPECT_EQ(apple.view->activeSelf(), viewShown);
        }
        // Both objects go before the next case, so that its apple and player are the only ones in
        // the scene.
        game.scene().Destroy(*apple.object);
        game.scene().Destroy(toucher);
        game.Step();
    }
}

}  // namespace
