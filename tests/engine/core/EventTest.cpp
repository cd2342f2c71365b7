// The multicast rules the game relies on: duplicates, most-recent removal, the raise on the
// list as it stood, nested raises, and silenced handlers of destroyed owners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// A component whose handlers write to a shared log or change the event while it is being raised.
// The log and event pointers must be set before a handler runs, and other as well before
// RemoveOther or AddOther, which leave no log entry of their own.
struct Listener : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    Event<int>* event = nullptr;
    void OnValue(int v) { log->push_back(id + std::to_string(v)); }
    // The x in the entry tells this handler's calls from OnValue's in the expected logs.
    void RemoveSelf(int v) {
        log->push_back(id + "x" + std::to_string(v));
        event->Remove(this, &Listener::RemoveSelf);
    }
    void RemoveOther(int) { event->Remove(other, &Listener::OnValue); }
    void AddOther(int) { event->Add(other, &Listener::OnValue); }
    Listener* other = nullptr;
};

class EventTest : public ::testing::Test {
  protected:
    testing::Harness h;
    Event<int> event;
    std::vector<std::string> log;
    // Puts the listener on a scene object of its own, so a test can destroy one owner and leave
    // the others alive.
    Listener& Make(std::string id) {
        auto& l = h.scene().CreateObject(id).AddComponent<Listener>();
        l.log = &log;
        l.id = std::move(id);
        l.event = &event;
        return l;
    }
};

// The list a, b, a loses its last a and keeps a, b. Removing the first a instead would leave b, a
// and log b2 before a2.
TEST_F(EventTest, DuplicateRunsTwiceAndRemoveTakesTheMostRecentOccurrence) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
    event.Remove(&a, &Listener::OnValue);
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

// After the first raise the list is remover, adder, target: self and the old target entry are
// gone, and the target was added again at the end.
TEST_F(EventTest, ChangesDuringARaiseOnlyAffectLaterRaises) {
    Listener& self = Make("s");
    Listener& remover = Make("r");
    Listener& adder = Make("d");
    Listener& target = Make("t");
    remover.other = &target;
    adder.other = &target;
    event.Add(&self, &Listener::RemoveSelf);
    event.Add(&remover, &Listener::RemoveOther);
    event.Add(&target, &Listener::OnValue);
    event.Add(&adder, &Listener::AddOther);
    event.Raise(1);
    // The self-removal still lets the rest run; the target removed mid-raise still runs in it;
    // the target added mid-raise waits.
    EXPECT_EQ(log, (std::vector<std::string>{"sx1", "t1"}));
    log.clear();
    event.Raise(2);  // the remover takes out the re-added target, which still runs this time
    EXPECT_EQ(log, (std::vector<std::string>{"t2"}));
}

TEST_F(EventTest, NestedRaiseSeesTheListAsItStoodWhenItBegan) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    int depth = 0;
    event.Add([&](int v) {
        log.push_back("n" + std::to_string(v));
        // Only the outermost call removes and raises again; without the depth check the handler
        // would recurse without end.
        if (depth++ == 0) {
            event.Remove(&a, &Listener::OnValue);
            event.Raise(v + 10);
        }
    });
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Raise(1);
    // The inner raise starts after a is removed, so it logs n11 and b11 only. The outer one then
    // carries on with its own list, in which a still stands.
    EXPECT_EQ(log, (std::vector<std::string>{"n1", "n11", "b11", "a1", "b1"}));
}

TEST_F(EventTest, HandlersOfDestroyedOwnersAreNeverCalled) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::OnValue);
    // A lambda has no owner of its own, so the second argument ties it to a, and it must fall
    // silent together with a's method handler.
    event.Add([&](int) { log.push_back("owned"); }, &a);
    event.Add(&b, &Listener::OnValue);
    h.scene().Destroy(a.gameObject());
    // The step lets the scene carry out the destruction before the event is raised.
    h.Step();
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<std::string>{"b5"}));
    // Both entries tied to a have dropped out of the count, not just out of the calls.
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, EmptyEventHasNoListenersAndRaisesNothing) {
    EXPECT_FALSE(event.HasListeners());
    event.Raise(1);
    Listener& a = Make("a");
    event.Add(&a, &Listener::OnValue);
    event.Clear();
    EXPECT_FALSE(event.HasListeners());
    event.Raise(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
