#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "toolkit/StateManager.h"

using TarnGames::IState;
using TarnGames::StateManager;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Enters and counts its frames; after `framesBeforeSwitch` frames switches to `next`.
class CountingState : public IState {
  public:
    CountingState(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    IState* next = nullptr;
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
    manager.SwitchState(a);
    EXPECT_TRUE(journal.lines.empty());
    game.Step(3);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"enter a", "update a", "update a", "enter b", "update b"}));
    journal.lines.clear();
    manager.SwitchState(b);  // the current state again: entered again
    EXPECT_EQ(journal.lines, std::vector<std::string>{"enter b"});
}

TEST(StateManager, WithoutAStateNothingHappens) {
    engine::testing::Harness game;
    auto& manager = game.scene().CreateObject("Machine").AddComponent<StateManager>();
    game.Step(3);
    EXPECT_EQ(manager.currentState(), nullptr);
}

}  // namespace
