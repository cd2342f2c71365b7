/*
 * Drives StateManager through real frames and physics and watches which state it calls. States
 * record their calls, so the tests can compare the order of entering, updating and switching. A
 * state set before the first frame is entered when that frame comes, whereas a later switch enters
 * the new state at once. The contact tests drop a ball on the ground and check that only the state
 * current at the landing hears of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Harness.h"
#include "toolkit/StateManager.h"

using TarnGames::IState;
using TarnGames::StateManager;

namespace {

// Shared by several states, so their calls appear in one common order.
struct Journal {
    std::vector<std::string> lines;
};

// Enters and counts its frames; after `framesBeforeSwitch` frames switches to `next`.
class CountingState : public IState {
  public:
    // The journal is held by reference and must outlive the state.
    CountingState(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    IState* next = nullptr;
    // The count starts at 1 on the first update, so -1 never matches and the state stays.
    int framesBeforeSwitch = -1;
    int frames = 0;

    void EnterState(StateManager&) override { journal_.lines.push_back("enter " + name_); }
    void UpdateState(StateManager& manager) override {
        ++frames;
        journal_.lines.push_back("update " + name_);
        if (next && frames == framesBeforeSwitch) manager.SwitchState(*next);
    }
    void OnContactBegin(StateManager&, const engine::Collision&) override {}

  private:
    std::string name_;
    Journal& journal_;
};

TEST(StateManager, FirstStateSetBeforeTheFirstFrameIsEnteredOnceThere) {
    engine::testing::Harness game;
    Journal journal;
    CountingState a("a", journal), b("b", journal);
    a.next = &b;
    a.framesBeforeSwitch = 2;
    auto& manager = game.scene().CreateObject("Machine").AddComponent<StateManager>();
    // The machine has not run a frame yet, so this only stores the state; the journal is still
    // empty afterwards.
    manager.SwitchState(a);
    EXPECT_TRUE(journal.lines.empty());
    game.Step(3);
    // Frame 1 enters and updates a; frame 2 updates a, which switches and enters b within the same
    // frame; b gets its first update in frame 3.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"enter a", "update a", "update a", "enter b", "update b"}));
    journal.lines.clear();
    manager.SwitchState(b);  // the current state again: entered again
    EXPECT_EQ(journal.lines, std::vector<std::string>{"enter b"});
}

// Notes the contacts it is told of, with the other object's tag and the manager it came from.
class ContactState : public IState {
  public:
    std::vector<std::string> contacts;
    StateManager* from = nullptr;
    IState* next = nullptr;  // switched to on the first update

    void EnterState(StateManager&) override {}
    void UpdateState(StateManager& manager) override {
        if (next) manager.SwitchState(*next);
        // Cleared so that the switch is requested only once.
        next = nullptr;
    }
    void OnContactBegin(StateManager& manager, const engine::Collision& collision) override {
        contacts.push_back(collision.gameObject().tag());
        from = &manager;
    }
};

class StateManagerContactTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject& ground = game.scene().CreateObject("Ground");
        ground.SetTag("Ground");
        // The box is 1 unit high, so its centre at -0.5 puts the top surface at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    }
    // A ball with a state machine, dropped from 2 units above the ground.
    StateManager& Ball(float x) {
        engine::SceneObject& ball = game.scene().CreateObject("Ball");
        ball.transform().SetPosition({x, 2, 0});
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        ball.AddComponent<engine::Rigidbody>();
        return ball.AddComponent<StateManager>();
    }
    engine::testing::Harness game;
};

TEST_F(StateManagerContactTest, TheBeginningOfAContactGoesToTheCurrentStateOnce) {
    ContactState first, current;
    // The switch happens on the first update, while the ball is still in the air.
    first.next = &current;
    StateManager& manager = Ball(0);
    manager.SwitchState(first);
    game.StepSeconds(2);  // lands and comes to rest
    // Exactly one entry: resting on the ground for the remaining time must not report the contact
    // again.
    EXPECT_EQ(current.contacts, std::vector<std::string>{"Ground"});
    EXPECT_EQ(current.from, &manager);
    EXPECT_TRUE(first.contacts.empty()) << "replaced before the landing";
}

TEST_F(StateManagerContactTest, WithoutAStateNothingHappens) {
    StateManager& manager = Ball(0);
    // Both the update and the contact path run here with no current state, and neither may
    // dereference it.
    game.StepSeconds(2);  // frames and a landing, with nobody to tell
    EXPECT_EQ(manager.currentState(), nullptr);
}

}  // namespace
