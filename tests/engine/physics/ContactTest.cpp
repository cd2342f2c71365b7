/*
 * Drops balls onto boxes and checks which contact callbacks reach which object, in what order and
 * how often. Each object carries a log component that turns callbacks into text lines naming the
 * other side's tag, so a test builds its objects, steps the harness and compares whole logs.
 * Comparing whole logs also catches repeated or extra reports. The later tests cover ignored
 * collider pairs, including one set during waking, and an object destroyed from inside its own
 * callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// Writes every contact report it hears as "enter Ground" / "trigger exit Zone".
struct ContactLog : Component {
    std::vector<std::string> lines;
    // Starts at zero, so a normal that was never reported cannot pass for an upward or downward
    // one.
    Vector3 lastNormal{0};
    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("enter " + c.gameObject().tag());
        if (c.contactCount > 0) lastNormal = c.GetContact(0).normal;
    }
    void OnCollisionExit(const Collision& c) override {
        lines.push_back("exit " + c.gameObject().tag());
    }
    void OnTriggerEnter(Collider& c) override {
        lines.push_back("trigger enter " + c.gameObject().tag());
    }
    void OnTriggerExit(Collider& c) override {
        lines.push_back("trigger exit " + c.gameObject().tag());
    }
};

class ContactTest : public ::testing::Test {
  protected:
    // The box is 1 high and centred at -0.5, which puts its top at y = 0. A ball of radius 0.5
    // therefore rests with its centre at 0.5. Having no Rigidbody, the ground stays put.
    SceneObject& Ground() {
        SceneObject& o = game.scene().CreateObject("Ground");
        o.SetTag("Ground");
        o.transform().SetPosition({0, -0.5f, 0});
        o.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        o.AddComponent<ContactLog>();
        return o;
    }
    SceneObject& Ball(Vector3 at) {
        SceneObject& o = game.scene().CreateObject("Ball");
        o.SetTag("Ball");
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>().SetRadius(0.5f);
        o.AddComponent<Rigidbody>();
        o.AddComponent<ContactLog>();
        return o;
    }
    // The object must carry a ContactLog. The returned reference is into that component, so it is
    // good only while the object lives.
    static const std::vector<std::string>& Log(SceneObject& o) {
        return o.GetComponent<ContactLog>()->lines;
    }

    testing::Harness game;
};

TEST_F(ContactTest, ALandingReportsOneBeginToBothObjectsWithTheOthersTag) {
    SceneObject& ground = Ground();
    SceneObject& ball = Ball({0, 2, 0});
    game.StepSeconds(3);  // lands and rests: still one begin
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"enter Ground"}));
    EXPECT_EQ(Log(ground), (std::vector<std::string>{"enter Ball"}));
    EXPECT_NEAR(ball.GetComponent<ContactLog>()->lastNormal.y, 1, 1e-3f);     // pushes the ball up
    EXPECT_NEAR(ground.GetComponent<ContactLog>()->lastNormal.y, -1, 1e-3f);  // and the ground down

    // At 8 units a second upwards, the ball is about 2 units up after 0.3 s and still rising, so
    // the exit is seen without a second landing.
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
    game.StepSeconds(0.3f);
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"enter Ground", "exit Ground"}));
    EXPECT_EQ(Log(ground), (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

TEST_F(ContactTest, TriggersReportEnterAndExitAndPushNothing) {
    SceneObject& zone = game.scene().CreateObject("Zone");
    zone.SetTag("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({4, 1, 4});
    box.SetIsTrigger(true);
    zone.AddComponent<ContactLog>();
    SceneObject& ball = Ball({0, 3, 0});

    // Two seconds of free fall cover about 19.6 units, so an unhindered ball ends far below the
    // zone, while one held up by the box would stay above 0.
    game.StepSeconds(2);
    EXPECT_LT(ball.transform().position().y, -3.0f);
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
    EXPECT_EQ(Log(zone), (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
}

TEST_F(ContactTest, AnIgnoredPairPassesThroughUntilTheIgnoreIsLifted) {
    SceneObject& ground = Ground();
    SceneObject& ball = Ball({0, 2, 0});
    SceneObject& other = Ball({3, 2, 0});
    Physics::IgnoreCollision(*ball.GetComponent<Collider>(), *ground.GetComponent<Collider>());
    // Asked with the colliders swapped: the ignore belongs to the pair, not to an order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*ground.GetComponent<Collider>(),
                                            *ball.GetComponent<Collider>()));
    game.StepSeconds(1.5f);
    EXPECT_LT(ball.transform().position().y, -1.5f);
    EXPECT_TRUE(Log(ball).empty());
    EXPECT_NEAR(other.transform().position().y, 0.5f, 0.05f);  // only the pair is affected
    // Both balls have the tag "Ball", so the single line is the landing of the other one; a report
    // from the ignored ball would add a second.
    EXPECT_EQ(Log(ground), (std::vector<std::string>{"enter Ball"}));

    Physics::IgnoreCollision(*ball.GetComponent<Collider>(), *ground.GetComponent<Collider>(),
                             false);
    // By now the ball is below the ground and falling at about 15 units a second. Both its
    // position and its velocity are reset so that it makes an ordinary landing from 2 units up.
    ball.transform().SetPosition({0, 2, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0));
    game.StepSeconds(2);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"enter Ground"}));
}

// A component on the root of a tree wakes before the colliders of its children have entered
// the world; an ignore it sets then must still hold from the first step.
TEST_F(ContactTest, AnIgnoreSetWhileItsTreeWakesHoldsFromTheFirstStep) {
    struct IgnoreChildren : Component {
        void Awake() override {
            // Passing true includes inactive objects, which gives three colliders in creation
            // order: Ground, Ball, Off. The indices used here and below rely on that order.
            auto colliders = GetComponentsInChildren<Collider>(true);
            ASSERT_EQ(colliders.size(), 3u);
            Physics::IgnoreCollision(*colliders[0], *colliders[1]);
            disabled = colliders[2];
        }
        // Kept because the later search without the flag does not return this collider; the object
        // "Off" owns it.
        Collider* disabled = nullptr;
    };
    SceneObject& root = game.scene().Build("Pair", [](SceneObject& o) {
        o.AddComponent<IgnoreChildren>();
        SceneObject& ground = o.scene().CreateObject("Ground", &o.transform());
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        SceneObject& ball = o.scene().CreateObject("Ball", &o.transform());
        ball.transform().SetPosition({0, 1, 0});
        // The body is added before its collider, so the two have to be joined even though the pair
        // is already ignored when the collider enters the world.
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<ContactLog>();
        SceneObject& off = o.scene().CreateObject("Off", &o.transform());
        off.SetActive(false);
        off.AddComponent<BoxCollider>();
    });
    auto colliders = root.GetComponentsInChildren<Collider>();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*colliders[0], *colliders[1]));
    ASSERT_NE(colliders[1]->attachedRigidbody(), nullptr);  // it still joined its body

    Collider& inactive = *root.GetComponent<IgnoreChildren>()->disabled;
    // A collider on an inactive object takes no ignore: the call is accepted, but the pair reads
    // as not ignored afterwards.
    Physics::IgnoreCollision(*colliders[0], inactive);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*colliders[0], inactive));

    // From y = 1 the ball falls about 11 units in this time, while an ignore lost on entering the
    // world would leave it resting on the ground.
    game.StepSeconds(1.5f);
    SceneObject& ball = colliders[1]->gameObject();
    EXPECT_LT(ball.transform().position().y, -1.5f);
    EXPECT_TRUE(Log(ball).empty());
}

TEST_F(ContactTest, AHandlerDestroyingItsObjectIsSafe) {
    struct Vanish : Component {
        // Destroys the object at once, while contacts are still being reported, instead of leaving
        // it to a later point in the frame.
        void OnCollisionEnter(const Collision&) override { scene().DestroyImmediate(gameObject()); }
    };
    SceneObject& ground = Ground();
    SceneObject& ball = Ball({0, 1, 0});
    ball.AddComponent<Vanish>();
    // The plain reference to the ball must not be used after the step, so its end is observed
    // through a Ref, which reads false once the object is gone.
    Ref<SceneObject> watch(ball);
    game.StepSeconds(1);
    EXPECT_FALSE(watch);
    EXPECT_EQ(Log(ground).size(), 1u);  // heard before or after; never a dangling call
}

}  // namespace
}  // namespace engine
