/*
 * Checks saving and loading of components through a preference store: the exact text written, what
 * reading it back restores, and when the load and save events are heard. A component loads itself
 * on creation or is loaded by hand, alone or together with others through the center. Events from
 * before an object's first frame wait for that frame, while later ones come at once. The tests put
 * their own store in place of the harness's, so they can plant text, read it and count flushes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "toolkit/DemoComponent.h"
#include "toolkit/Errors.h"
#include "toolkit/PreferenceUtils.h"
#include "toolkit/SerializationCenter.h"
#include "toolkit/SerializationEngineEventsCaller.h"
#include "toolkit/WaitForLoading.h"

using engine::Color;
using engine::PreferenceStore;
using engine::SceneObject;
using engine::Vector3;
using TarnGames::Serialization::SerializationCenter;
using TarnGames::Serialization::SerializationEngineEventsCaller;
using TarnGames::Serialization::WaitForLoading;
using TarnGames::Serialization::Demo::DemoComponent;

namespace {

// Each field is written as name, "!", value and ";", floats with seven decimals. Stored saves
// depend on this text, so a change here means that older ones may no longer load.
constexpr const char* kDefaultsText =
    "_floatFiled!0.0000000;_intFiled!0;_stringFiled!Default Value;_vectorsArrayFiled!;"
    "_colorsListFiled!;";

// Counts flushes to disk.
class CountingStore : public engine::MemoryPreferenceStore {
  public:
    // Only counts, because the values are already in memory when SetString returns. This separates
    // writing a value from flushing the store.
    void Save() override { ++flushes; }
    int flushes = 0;
};

// Subscribes to the demo's events on creation, as a listener in the same template would.
class Listener : public engine::Component {
  public:
    int loads = 0, saves = 0;

  protected:
    // Needs a DemoComponent on the same object, added before this one. The demo may already have
    // loaded by now, and the listener still hears of it because the event waits for the first
    // frame.
    void Awake() override {
        auto* demo = GetComponent<DemoComponent>();
        demo->LoadEvent().Add([this] { ++loads; }, this);
        demo->SaveEvent().Add([this] { ++saves; }, this);
    }
};

class PersistenceTest : public ::testing::Test {
  protected:
    // Both members exist by the time this body runs. The destructor puts the harness's store back
    // before this one is destroyed, so the current store is at no time a dangling pointer.
    PersistenceTest() { PreferenceStore::SetCurrent(&store); }
    ~PersistenceTest() override { PreferenceStore::SetCurrent(&game.prefs()); }

    // A serializable object as a template would make it: the demo, a listener, the caller.
    SceneObject& BuildDemo(std::string key, bool loadOnAwake = true) {
        // The key and the load flag are set inside the callback because loading on creation
        // already needs them. Set after Build returns, they would come too late.
        return game.scene().Build("Demo", [&](SceneObject& o) {
            auto& demo = o.AddComponent<DemoComponent>();
            demo._serializationSettings._key = key;
            demo._serializationSettings._loadOnAwake = loadOnAwake;
            o.AddComponent<Listener>();
            o.AddComponent<SerializationEngineEventsCaller>();
        });
    }

    engine::testing::Harness game;
    CountingStore store;
};

TEST_F(PersistenceTest, DefaultsStoreTheExactTextAndLoadBack) {
    auto& demo = *BuildDemo("Undefined").GetComponent<DemoComponent>();
    demo.SaveDemo();
    EXPECT_EQ(store.GetString("Undefined"), kDefaultsText);
    EXPECT_EQ(store.flushes, 1);

    // The fields are changed so that the load has something to undo. An empty stored list must
    // clear the field and not leave the old entries in it.
    demo._floatFiled = 3;
    demo._stringFiled = "changed";
    demo._vectorsArrayFiled = {{1, 2, 3}};
    demo.LoadDemo();
    EXPECT_EQ(demo._floatFiled, 0);
    EXPECT_EQ(demo._stringFiled, "Default Value");
    EXPECT_TRUE(demo._vectorsArrayFiled.empty());
}

TEST_F(PersistenceTest, EveryFieldRoundTripsAndTheMarkersNameTheStates) {
    auto& demo = *BuildDemo("demo").GetComponent<DemoComponent>();
    demo._floatFiled = -2.5f;
    demo._intFiled = 42;
    demo._stringFiled = "a b";
    demo._vectorsArrayFiled = {{1, 0, 0}, {0.1f, 0.2f, 0.3f}};
    demo._colorsListFiled = {Color(1, 0.5f, 0, 1)};
    // Given a value of its own, so that the second object showing the default proves the field was
    // not stored.
    demo._notSerializableField = "kept out";
    // False leaves out the flush, yet the text is in the store at once: the second object reads it
    // on creation.
    demo.Save(false);

    auto& other = *BuildDemo("demo").GetComponent<DemoComponent>();  // loads on creation
    EXPECT_EQ(other._floatFiled, -2.5f);
    EXPECT_EQ(other._intFiled, 42);
    EXPECT_EQ(other._stringFiled, "a b");
    EXPECT_EQ(other._vectorsArrayFiled, demo._vectorsArrayFiled);
    EXPECT_EQ(other._colorsListFiled, demo._colorsListFiled);
    EXPECT_EQ(other._notSerializableField, "Default Value");

    // The markers and the states are two separate lists of the same fields. A field added to one
    // but not the other, or in another order, fails here.
    std::vector<std::string> marked, listed;
    for (const auto& marker : DemoComponent::PreferenceValues) marked.emplace_back(marker.member);
    for (const auto& [name, text] : demo.GetSerializableStates()) listed.push_back(name);
    EXPECT_EQ(marked, listed);
}

TEST_F(PersistenceTest, AnOlderTextWithoutAFieldLeavesThatFieldAlone) {
    // The text has no _intFiled entry, as if it had been saved before that field existed. Loading
    // must leave its 7 alone and not reset it to 0.
    store.SetString("old", "_floatFiled!1.5000000;_stringFiled!Old;");
    auto& demo = *BuildDemo("old", false).GetComponent<DemoComponent>();
    demo._intFiled = 7;
    demo.Load();
    EXPECT_EQ(demo._floatFiled, 1.5f);
    EXPECT_EQ(demo._stringFiled, "Old");
    EXPECT_EQ(demo._intFiled, 7);
    EXPECT_TRUE(demo.IsLoaded());
}

TEST_F(PersistenceTest, LoadOnCreationIsHeardOnceAtTheFirstFrame) {
    SceneObject& object = BuildDemo("k");
    auto& demo = *object.GetComponent<DemoComponent>();
    auto& listener = *object.GetComponent<Listener>();
    // Loaded means that loading was done, not that anything was found. Code that waits for it
    // would otherwise wait forever on a first start.
    EXPECT_TRUE(demo.IsLoaded());  // nothing stored: still counts as loaded
    EXPECT_EQ(listener.loads, 0);
    game.Step();
    EXPECT_EQ(listener.loads, 1);
    game.Step(3);
    EXPECT_EQ(listener.loads, 1);
    // No Step follows before the check, so the save event must come within the call itself.
    demo.Save(false);  // after the first frame: at once
    EXPECT_EQ(listener.saves, 1);
}

TEST_F(PersistenceTest, CenterLoadsEveryComponentAndDefersItsEventToItsFirstFrame) {
    store.SetString("a", "_intFiled!1;");
    store.SetString("b", "_intFiled!2;");
    auto& a = *BuildDemo("a", false).GetComponent<DemoComponent>();
    SceneObject& hidden = BuildDemo("b", false);
    // A search for active components alone would miss this one and leave its field at the default.
    hidden.SetActive(false);  // inactive components are included
    auto& center = game.scene().CreateObject("Center").AddComponent<SerializationCenter>();
    int loadAll = 0;
    center.LoadAllEvent.Add([&] { ++loadAll; });

    center.LoadAll();
    EXPECT_EQ(a._intFiled, 1);
    EXPECT_EQ(hidden.GetComponent<DemoComponent>()->_intFiled, 2);
    EXPECT_TRUE(center.IsLoadedAll());
    // The values are loaded at once, but the center has not had its first frame yet, so its event
    // is held back until the Step. The second LoadAll comes after that frame and is heard
    // immediately.
    EXPECT_EQ(loadAll, 0);
    game.Step();
    EXPECT_EQ(loadAll, 1);
    center.LoadAll();
    EXPECT_EQ(loadAll, 2);
}

TEST_F(PersistenceTest, SaveAllFlushesOnceOrNotAtAll) {
    BuildDemo("a");
    BuildDemo("b");
    auto& center = game.scene().CreateObject("Center").AddComponent<SerializationCenter>();
    // Writes both texts without a flush. The later call flushes once for the two components
    // together, not once for each.
    center.SaveAll(false);
    EXPECT_EQ(store.GetString("a"), kDefaultsText);
    EXPECT_EQ(store.GetString("b"), kDefaultsText);
    EXPECT_EQ(store.flushes, 0);
    center.SaveAll();
    EXPECT_EQ(store.flushes, 1);
    EXPECT_TRUE(center.IsSavedAll());
}

TEST_F(PersistenceTest, AMalformedEntryStopsLoadAll) {
    // The first entry is well formed, but the second has no "!" between name and value.
    store.SetString("bad", "_intFiled!1;_floatFiled;");
    store.SetString("later", "_intFiled!5;");
    // Created before the later one, and so reached first. The error leaves LoadAll at once, which
    // is why the later component stays unloaded.
    BuildDemo("bad", false);
    auto& later = *BuildDemo("later", false).GetComponent<DemoComponent>();
    auto& center = game.scene().CreateObject("Center").AddComponent<SerializationCenter>();
    EXPECT_THROW(center.LoadAll(), TarnGames::FormatError);
    EXPECT_FALSE(center.IsLoadedAll());
    EXPECT_FALSE(later.IsLoaded());

    // A number is not enough: the text must fit the field's type, and 1.5 is not cut down to 1.
    store.SetString("bad", "_intFiled!1.5;");  // integers refuse a point
    EXPECT_THROW(center.LoadAll(), TarnGames::FormatError);
}

TEST_F(PersistenceTest, TheFirstCenterStaysAndNewcomersRemoveThemselves) {
    SceneObject& level = game.scene().CreateObject("Level");
    auto& first =
        game.scene().CreateObject("Center", &level.transform()).AddComponent<SerializationCenter>();
    // Had it stayed under the level, destroying the level below would take it along.
    EXPECT_EQ(first.transform().parent(), nullptr);  // moved to the root
    // The newcomer gives way to the center already there, and after the next frame only the first
    // is left.
    game.scene().CreateObject("Another").AddComponent<SerializationCenter>();
    game.Step();
    EXPECT_EQ(game.scene().FindObjectsOfType<SerializationCenter>().size(), 1u);
    EXPECT_EQ(SerializationCenter::Instance(), &first);

    game.scene().Destroy(level);  // the level goes; the center does not
    game.Step();
    EXPECT_EQ(SerializationCenter::Instance(), &first);
}

TEST_F(PersistenceTest, WaitForLoadingNeedsACenterOrComponents) {
    try {
        // There is no center in the scene and no component is given, so there would be nothing to
        // wait for. The constructor throws instead of making a wait that can't end.
        WaitForLoading wait;
        FAIL();
    } catch (const TarnGames::MissingComponentError& e) {
        EXPECT_STREQ(e.what(), "Serialization Center Was Not Found");
    }
    auto& demo = *BuildDemo("x", false).GetComponent<DemoComponent>();
    // Given components, it waits for those and needs no center. Load ends the wait although
    // nothing is stored under the key.
    WaitForLoading forDemo({&demo});
    EXPECT_TRUE(forDemo.keepWaiting());
    demo.Load();
    EXPECT_FALSE(forDemo.keepWaiting());
}

class Waiter : public engine::Component {
  public:
    bool resumed = false;
    // The wait is made when the routine reaches this point, so the center must already exist by
    // then.
    engine::Routine WaitThenMark() {
        co_await WaitForLoading();
        resumed = true;
    }
};

TEST_F(PersistenceTest, ARoutineWaitsForTheCenter) {
    auto& center = game.scene().CreateObject("Center").AddComponent<SerializationCenter>();
    auto& waiter = game.scene().CreateObject("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitThenMark());
    // Frames alone must not end the wait; only LoadAll does, and the routine goes on in the next
    // Step.
    game.Step(3);
    EXPECT_FALSE(waiter.resumed);
    center.LoadAll();
    game.Step();
    EXPECT_TRUE(waiter.resumed);
}

// Moves an integer to text under a new key and removes the old entry, so running it again finds
// nothing to move. A missing key must not create an entry under the new name.
TEST_F(PersistenceTest, IntegerEntryMigratesToDoubleText) {
    using TarnGames::Tools::PreferenceUtils;
    store.SetInt("Coins", 1234);
    PreferenceUtils::ConvertIntToDoubleString("Coins", "CoinsD");
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetString("CoinsD"), "1234");

    store.SetInt("Gems", -1);  // -1 reads as absent: not moved
    PreferenceUtils::ConvertIntToDoubleString("Gems", "GemsD");
    EXPECT_TRUE(store.HasKey("Gems"));
    EXPECT_FALSE(store.HasKey("GemsD"));
    PreferenceUtils::ConvertIntToDoubleString("Missing", "MissingD");
    EXPECT_FALSE(store.HasKey("MissingD"));
}

}  // namespace
