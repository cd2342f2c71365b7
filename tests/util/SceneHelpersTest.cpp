/*
 * Runs the small scene helpers against a live scene: transform setters, tag searches, component
 * lookup, single-instance components, the clipboard, the list demo and detached particle effects.
 * Apart from the clipboard test, the tests build objects in a fresh Harness, call the helper and
 * then read the objects or the captured log. Where something is to be destroyed, the harness is
 * stepped before the result is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "util/BehaviourExtension.h"
#include "util/CopyToClipboardExtension.h"
#include "util/ListUtilityTest.h"
#include "util/ParticleExtension.h"
#include "util/RoutineProvider.h"
#include "util/Singleton.h"
#include "util/TransformExtension.h"
#include "util/TransformPositionExtension.h"

using engine::SceneObject;
using engine::Vector3;
using engine::testing::Harness;
using engine::testing::LogCapture;
using TarnGames::Tools::Extensions::TransformPositionExtension;

namespace {

TEST(TransformPositionExtension, ChangesOnlyTheGivenComponents) {
    Harness game;
    SceneObject& parent = game.scene().CreateObject("Parent");
    // The offset of 10 keeps local and world x apart, so a setter that worked in the wrong space
    // would give a different number.
    parent.transform().SetPosition({10, 0, 0});
    engine::Transform& t = game.scene().CreateObject("Child", &parent.transform()).transform();
    t.SetLocalPosition({1, 2, 3});
    TransformPositionExtension::SetLocalX(t, 5);
    EXPECT_EQ(t.localPosition(), Vector3(5, 2, 3));
    t.SetLocalPosition({1, 2, 3});
    TransformPositionExtension::AddLocalX(t, 5);
    EXPECT_EQ(t.localPosition(), Vector3(6, 2, 3));

    // World forms act on the world position: x 11 in the world is x 1 under the parent.
    t.SetLocalPosition({1, 2, 3});
    TransformPositionExtension::SetX(t, 20);
    // World x 20 less the parent's 10 leaves local x 10.
    EXPECT_EQ(t.localPosition(), Vector3(10, 2, 3));
    TransformPositionExtension::AddYZ(t, 1, 1);
    EXPECT_EQ(t.position(), Vector3(20, 3, 4));
    // With no component given, the call must leave the position as it is.
    TransformPositionExtension::SetLocalPosition(t);
    EXPECT_EQ(t.position(), Vector3(20, 3, 4));
}

TEST(TransformExtension, ChildrenByTagDepthFirstWithTheObjectItselfFirst) {
    Harness game;
    SceneObject& root = game.scene().CreateObject("Root");
    root.SetTag("Cell");
    SceneObject& a = game.scene().CreateObject("A", &root.transform());
    SceneObject& a1 = game.scene().CreateObject("A1", &a.transform());
    SceneObject& b = game.scene().CreateObject("B", &root.transform());
    a1.SetTag("Cell");
    b.SetTag("Cell");
    a.SetActive(false);  // hides A1 from the active-only search

    // A is inactive and has no tag, yet the search goes through it and finds A1. A1 comes before B
    // because the whole branch under A is finished first. With false as the last argument that
    // branch is left out.
    EXPECT_EQ(TransformExtension::GetChildrenByTag(root, "Cell"),
              (std::vector<SceneObject*>{&root, &a1, &b}));
    EXPECT_EQ(TransformExtension::GetChildrenByTag(root, "Cell", false),
              (std::vector<SceneObject*>{&root, &b}));
    EXPECT_EQ(TransformExtension::GetChildrenByTag(root.transform(), "Cell").size(), 3u);
    // Direct children only: the grandchild A1 is absent, while A is listed although it is
    // inactive.
    EXPECT_EQ(TransformExtension::GetChildren(root.transform()),
              (std::vector<engine::Transform*>{&a.transform(), &b.transform()}));

    b.transform().SetPosition({3, 4, 0});
    // The root is at the origin, so the distance is sqrt(9 + 16) = 5. In the next check only z
    // differs, by 2.
    EXPECT_FLOAT_EQ(TransformExtension::Distance(root, b), 5);
    EXPECT_FLOAT_EQ(TransformExtension::Distance(b.transform(), Vector3(3, 4, 2)), 2);
    TransformExtension::SetActive(b.transform(), false);
    EXPECT_FALSE(b.activeSelf());
}

// An empty type used by this test alone, so the instances counted are those the helper added.
class Probe : public engine::Component {};

TEST(BehaviourExtension, AddsOnlyWhenMissing) {
    Harness game;
    SceneObject& o = game.scene().CreateObject("O");
    Probe& first = BehaviourExtension::AddComponentIfNeeded<Probe>(o);
    Probe& again = BehaviourExtension::AddComponentIfNeeded<Probe>(o);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(o.GetComponents<Probe>().size(), 1u);
}

// Passes itself as the template argument, so that Instance() returns a Service pointer.
class Service : public TarnGames::Singleton<Service> {};

TEST(Singleton, FirstRegisteredStaysUntilDestroyedThenTheNextIsFound) {
    Harness game;
    EXPECT_EQ(Service::Instance(), nullptr);
    Service& first = game.scene().CreateObject("S1").AddComponent<Service>();
    Service& second = game.scene().CreateObject("S2").AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), &first);
    game.scene().Destroy(first.gameObject());
    game.Step();
    // The capture starts only now, so anything logged while two services existed does not count
    // against the fresh search.
    LogCapture log;
    EXPECT_EQ(Service::Instance(), &second);  // searched afresh: one left, no warning
    EXPECT_TRUE(log.lines().empty());
}

TEST(Singleton, ALookupBeforeCreationRegistersWhatItFindsAndWarnsOfTwo) {
    Harness game;
    LogCapture log;
    Service* found = nullptr;
    Service* firstBuilt = nullptr;
    // Inside a template build the services exist but have had no creation step yet.
    game.scene().Build("Services", [&](SceneObject& root) {
        firstBuilt = &root.AddComponent<Service>();
        game.scene().CreateObject("Second", &root.transform()).AddComponent<Service>();
        // The lookup has to happen inside the build callback, after both services were added; that
        // is the state in which it finds the first one and meets a second.
        found = Service::Instance();
    });
    EXPECT_EQ(found, firstBuilt);
    // The whole log is compared, so the warning must come exactly once and end with the type's
    // name.
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "warning: There is more than one manager of this type in this "
                               "scene : Service"});
    EXPECT_EQ(Service::Instance(), firstBuilt);  // the creation steps left it registered
}

TEST(RoutineProvider, FirstProviderStaysAtTheRootAndLaterOnesRemoveThemselves) {
    Harness game;
    SceneObject& level = game.scene().CreateObject("Level");
    RoutineProvider& first =
        game.scene().CreateObject("Routines", &level.transform()).AddComponent<RoutineProvider>();
    // The provider was created under Level and is checked without a step in between, so it has to
    // leave its parent while it is being added.
    EXPECT_EQ(first.transform().parent(), nullptr);
    game.scene().CreateObject("More").AddComponent<RoutineProvider>();
    game.Step();
    EXPECT_EQ(game.scene().FindObjectsOfType<RoutineProvider>().size(), 1u);
    EXPECT_EQ(RoutineProvider::Instance(), &first);
}

TEST(CopyToClipboardExtension, WithoutADisplayNothingIsCopiedAndItSaysSo) {
    LogCapture log;
    EXPECT_FALSE(CopyToClipboardExtension::CopyToClipboard("text"));
    EXPECT_TRUE(log.Contains("No display"));
}

TEST(ListUtilityTestDemo, ButtonsLogTheVisitedElements) {
    Harness game;
    auto& demo = game.scene().CreateObject("Demo").AddComponent<ListUtilityTest>();
    LogCapture log;
    demo.Print7To5Back();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"info:  Index: 7, Number: 7", "info:  Index: 6, Number: 6",
                                        "info:  Index: 5, Number: 5"}));
    // Has to follow the printing: once the odd numbers are gone the list has five elements and
    // index 7 no longer exists.
    demo.RemoveOddSimple();
    EXPECT_EQ(demo._numbers, (std::vector<float>{0, 2, 4, 6, 8}));
}

// The helper's own part is its default: two seconds until the detached effect goes.
TEST(ParticleExtension, PlaysDetachedAndGoesTwoSecondsLater) {
    // Steps of 0.05 s put the two checks below two steps on either side of the two seconds: 1.9 s
    // is 38 steps and 2.1 s is 42.
    Harness game(0.05f);
    SceneObject& item = game.scene().CreateObject("Item");
    item.transform().SetPosition({3, 0, 0});
    SceneObject& blast = game.scene().CreateObject("Blast", &item.transform());
    auto& effect = blast.AddComponent<engine::ParticleSystem>();
    // Keeps the effect from starting by itself during the step, so that isPlaying() below is the
    // work of PlayDetached.
    effect.SetPlayOnAwake(false);
    game.Step();
    // The Ref turns false when its object is destroyed. The plain references blast and effect must
    // not be used after the last step.
    engine::Ref<SceneObject> alive = &blast;

    ParticleExtension::PlayDetached(effect);
    EXPECT_EQ(blast.transform().parent(), nullptr);
    // The blast sat at the item's position, so detaching must keep its world position and not fall
    // back to the origin.
    EXPECT_EQ(blast.transform().position(), Vector3(3, 0, 0));
    EXPECT_TRUE(effect.isPlaying());
    game.StepSeconds(1.9f);
    EXPECT_TRUE(alive);
    game.StepSeconds(0.2f);
    EXPECT_FALSE(alive);
}

}  // namespace
