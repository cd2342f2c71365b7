// Component lookups walk the hierarchy depth first, parent before children, siblings in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// The fixture gives each object one of these with the object's own name as id, so a search result
// can be compared as a list of names.
struct Tagged : Component {
    std::string id;
};

// Keeps the order of the search result, since that order is what the tests compare. Each pointer
// is dereferenced, so the list must hold no null.
std::vector<std::string> Ids(const std::vector<Tagged*>& list) {
    std::vector<std::string> out;
    for (auto* t : list) out.push_back(t->id);
    return out;
}

class HierarchyTest : public ::testing::Test {
  protected:
    testing::Harness h;
    // A null parent makes a root object. The returned pointer is good only until the scene
    // destroys the object.
    SceneObject* Add(const char* id, SceneObject* parent) {
        SceneObject& o = h.scene().CreateObject(id, parent ? &parent->transform() : nullptr);
        o.AddComponent<Tagged>().id = id;
        return &o;
    }
    // a(b(c), d(e)), f
    void SetUp() override {
        // The creation order sets the expected lists: a parent has to exist before its children,
        // and b comes before d among a's children because it is made first.
        a = Add("a", nullptr);
        b = Add("b", a);
        c = Add("c", b);
        d = Add("d", a);
        e = Add("e", d);
        f = Add("f", nullptr);
    }
    SceneObject *a, *b, *c, *d, *e, *f;
};

TEST_F(HierarchyTest, ChildrenAndSceneSearchesAreDepthFirstInSiblingOrder) {
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>()),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Ids(h.scene().FindObjectsOfType<Tagged>()),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    // The whole branch moves with d: a, b, c, d, e becomes a, d, e, b, c.
    d->transform().SetSiblingIndex(0);
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>()),
              (std::vector<std::string>{"a", "d", "e", "b", "c"}));
}

TEST_F(HierarchyTest, InactiveBranchesAreSkippedUnlessAskedFor) {
    // Only b's own flag changes. c keeps its activeSelf but is no longer active in the hierarchy,
    // and the default search leaves out both b and c.
    b->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a", "d", "e"}));
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>(true)),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // a is still active and comes first in the walk. Once a is off, its whole branch is passed
    // over and the first hit is the other root, f.
    EXPECT_EQ(h.scene().FindObjectOfType<Tagged>()->id, "a");
    a->SetActive(false);
    EXPECT_EQ(h.scene().FindObjectOfType<Tagged>()->id, "f");
}

TEST_F(HierarchyTest, ParentSearchStartsAtTheObjectItself) {
    EXPECT_EQ(e->GetComponentInParent<Tagged>()->id, "e");
    // Only a carries this type, so the search from e has to climb past d to reach it, while f has
    // no ancestor to offer one.
    struct Only : Component {};
    a->AddComponent<Only>();
    EXPECT_EQ(e->GetComponentInParent<Only>(), a->GetComponent<Only>());
    EXPECT_EQ(f->GetComponentInParent<Only>(), nullptr);
}

TEST_F(HierarchyTest, ReparentingUnderOwnDescendantIsRefused) {
    testing::LogCapture capture;
    // c lies two levels below a, so accepting this would close the hierarchy into a loop with no
    // root.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("descendant"));
}

// The canvas replays its last walk while the version holds: a change of shape it misses would
// leave an element undrawn, drawn out of order or read after its destruction.
TEST_F(HierarchyTest, TheStructureVersionMovesWithEveryChangeOfShapeAndOnlyThen) {
    // The rows run in order on one scene and build on each other: "deactivated again" changes
    // nothing only because the row before has already switched b off.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool moves;
    };
    Tagged* cTag = c->GetComponent<Tagged>();
    const Case cases[] = {
        {"an object created", [&] { Add("g", a); }, true},
        {"a component added", [&] { f->AddComponent<Tagged>(); }, true},
        {"a branch deactivated", [&] { b->SetActive(false); }, true},
        {"deactivated again", [&] { b->SetActive(false); }, false},
        {"a branch activated", [&] { b->SetActive(true); }, true},
        {"a component disabled", [&] { cTag->SetEnabled(false); }, true},
        {"disabled again", [&] { cTag->SetEnabled(false); }, false},
        {"a component enabled", [&] { cTag->SetEnabled(true); }, true},
        {"moved to another parent", [&] { e->transform().SetParent(&b->transform()); }, true},
        {"moved to the parent it has", [&] { e->transform().SetParent(&b->transform()); }, false},
        {"moved among its siblings", [&] { d->transform().SetAsFirstSibling(); }, true},
        {"moved to the place it has", [&] { d->transform().SetAsFirstSibling(); }, false},
        {"moved, turned and scaled",
         [&] {
             // These change where the branch stands, not which objects exist or in what order they
             // are walked.
             a->transform().SetLocalPosition({1, 2, 3});
             a->transform().SetLocalEulerAngles({0, 0, 30});
             a->transform().SetLocalScale({2, 2, 2});
         },
         false},
        {"renamed", [&] { a->SetName("renamed"); }, false},
        {"a destruction requested", [&] { h.scene().Destroy(*c); }, false},
        {"the destruction carried out", [&] { h.Step(); }, true},
        {"a component removed",
         [&] {
             // Destroy only files the request, so the step belongs to this row: the version moves
             // when the component really goes.
             h.scene().Destroy(*f->GetComponent<Tagged>());
             h.Step();
         },
         true},
        {"a tree built", [&] { h.scene().Build("built", [&](SceneObject&) {}); }, true},
        {"a frame without change", [&] { h.Step(); }, false},
    };
    h.Step();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        // Only the fact of a difference counts, not its size, so one change may move the version
        // by more than one.
        const uint64_t before = h.scene().structureVersion();
        k.apply();
        EXPECT_EQ(h.scene().structureVersion() != before, k.moves);
    }
}

}  // namespace
}  // namespace engine
