// The hub's events: each raise operation raises its own event only; duplicates, removal of the
// most recent occurrence, self-removal during a raise, silenced destroyed listeners, and the
// level-start clearing that touches CheckLoss and MergeConsumable only.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/EventManager.h"
#include "tests/support/Harness.h"

namespace {

// Checks the event hub by letting listeners write their names into one shared log and comparing
// the log with the expected order of calls. Listener components cover subscriptions tied to an
// object: added twice, removed from inside their own call, or destroyed. RecordAll instead
// attaches a plain recorder to every event, which shows what a raise operation reaches and which
// events a clearing leaves alone. The log belongs to the fixture, and the listeners hold a pointer
// to it.
class Listener : public engine::Component {
  public:
    std::vector<std::string>* log = nullptr;
    std::string id;
    EventManager* hub = nullptr;
    void OnA() { log->push_back(id); }
    // Unsubscribes while the hub is still going through the same event's listeners. The log and
    // hub pointers must be set first, which MakeListener does.
    void OnSelfRemoving() {
        log->push_back(id);
        hub->FixConsumable.Remove(this, &Listener::OnSelfRemoving);
    }
};

class EventManagerTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    EventManager& hub = h.scene().CreateObject("hub").AddComponent<EventManager>();
    std::vector<std::string> log;
    Listener& MakeListener(std::string id) {
        // Each listener gets its own scene object, so a test can destroy one and leave the others
        // in place. The scene owns the component, and the returned reference ends with it.
        Listener& l = h.scene().CreateObject(id).AddComponent<Listener>();
        l.log = &log;
        // The move comes after CreateObject has used the id as the object's name, because the
        // string may be empty afterwards.
        l.id = std::move(id);
        l.hub = &hub;
        return l;
    }

    // Subscribes a recorder to all ten events, in declared order.
    void RecordAll() {
        // These nine events carry no argument and share one type, so a table can hold them.
        // BuyConsumable passes the item type and is added separately below.
        const std::array<std::pair<const char*, engine::Event<>*>, 9> plain = {{
            {"FightStart", &hub.FightStart},
            {"FightEnd", &hub.FightEnd},
            {"Shot", &hub.Shot},
            {"CheckLoss", &hub.CheckLoss},
            {"Loss", &hub.Loss},
            {"Win", &hub.Win},
            {"FixConsumable", &hub.FixConsumable},
            {"MergeConsumable", &hub.MergeConsumable},
            {"MoveConsumable", &hub.MoveConsumable},
        }};
        // Each recorder keeps its own string copy of the name, since the loop variables are gone
        // by the time an event is raised.
        for (const auto& [name, event] : plain)
            event->Add([this, name = std::string(name)] { log.push_back(name); });
        // The item type is logged as its number, so a purchase of Tools reads "BuyConsumable 3"
        // and the argument is checked along with the event.
        hub.BuyConsumable.Add([this](ConsumableType t) {
            log.push_back("BuyConsumable " + std::to_string(static_cast<int>(t)));
        });
    }
};

TEST_F(EventManagerTest, EachRaiseOperationRaisesItsOwnEventOnly) {
    RecordAll();
    struct Row {
        std::function<void(EventManager&)> raise;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {[](EventManager& e) { e.OnFightStart(); }, "FightStart"},
        {[](EventManager& e) { e.OnFightEnd(); }, "FightEnd"},
        {[](EventManager& e) { e.OnShoot(); }, "Shot"},
        {[](EventManager& e) { e.OnCheckLoss(); }, "CheckLoss"},
        {[](EventManager& e) { e.OnLoss(); }, "Loss"},
        {[](EventManager& e) { e.OnWin(); }, "Win"},
        {[](EventManager& e) { e.OnBuyConsumable(ConsumableType::Tools); }, "BuyConsumable 3"},
        {[](EventManager& e) { e.OnFixConsumable(); }, "FixConsumable"},
        {[](EventManager& e) { e.OnMergeConsumable(); }, "MergeConsumable"},
        {[](EventManager& e) { e.OnMoveConsumable(); }, "MoveConsumable"},
    };
    for (const Row& row : rows) {
        // With the log emptied before every raise, the comparison with a single entry fails if a
        // second event fires or the right one fires twice.
        log.clear();
        row.raise(hub);
        EXPECT_EQ(log, std::vector<std::string>{row.expected});
    }
}

TEST_F(EventManagerTest, DuplicateRunsTwiceAndOneRemovalTakesTheMostRecentOccurrence) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    hub.Shot.Add(&a, &Listener::OnA);
    hub.Shot.Add(&b, &Listener::OnA);
    hub.Shot.Add(&a, &Listener::OnA);
    hub.OnShoot();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    hub.Shot.Remove(&a, &Listener::OnA);
    hub.OnShoot();
    // Taking away the later of the two a entries leaves a, b. Had the first one gone, the order
    // would be b, a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, SelfRemovalDuringARaiseLetsTheRestRunAndSilencesItNextTime) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    hub.FixConsumable.Add(&a, &Listener::OnSelfRemoving);
    hub.FixConsumable.Add(&b, &Listener::OnA);
    hub.OnFixConsumable();
    hub.OnFixConsumable();
    // In the first raise a logs, removes itself and b still runs; in the second just b is left,
    // which gives a, b, b.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(EventManagerTest, ADestroyedListenerIsNeverCalledAgain) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    // The second argument ties the lambda to the component. The lambda holds a reference to the
    // listener, which must not be used once that object is destroyed.
    hub.BuyConsumable.Add([&a](ConsumableType) { a.OnA(); }, &a);
    hub.BuyConsumable.Add([&b](ConsumableType) { b.OnA(); }, &b);
    h.scene().Destroy(a.gameObject());
    // The frame lets the destruction take effect before the event is raised.
    h.Step();
    hub.OnBuyConsumable(ConsumableType::Home);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(EventManagerTest, DeletingCheckLossSubscriptionsEmptiesCheckLossAndMergeOnly) {
    RecordAll();
    hub.DeleteOnCheckLossSubscriptions();
    hub.OnFightStart();
    hub.OnFightEnd();
    hub.OnShoot();
    hub.OnCheckLoss();
    hub.OnLoss();
    hub.OnWin();
    hub.OnBuyConsumable(ConsumableType::Home);
    hub.OnFixConsumable();
    hub.OnMergeConsumable();
    hub.OnMoveConsumable();
    // Ten raises leave eight entries: the recorders on CheckLoss and MergeConsumable are gone, the
    // others still answer in the order of the calls.
    EXPECT_EQ(log,
              (std::vector<std::string>{"FightStart", "FightEnd", "Shot", "Loss", "Win",
                                        "BuyConsumable 1", "FixConsumable", "MoveConsumable"}));
    EXPECT_FALSE(hub.CheckLoss.HasListeners());
    EXPECT_FALSE(hub.MergeConsumable.HasListeners());
}

}  // namespace
