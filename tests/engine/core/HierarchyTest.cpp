// Component lookups walk the hierarchy depth first, parent before children, siblings in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

struct Tagged : Component {
    std::string id;
};

std::vector<std::string> Ids(const std::vector<Tagged*>& list) {
    std::vector<std::string> out;
    for (auto* t : list) out.push_back(t->id);
    return out;
}

class HierarchyTest : public ::testing::Test {
protected:
    testing::Harness h;
    SceneObject* Add(const char* id, SceneObject* parent) {
        SceneObject& o = h.scene().CreateObject(id, parent ? &parent->transform() : nullptr);
        o.AddComponent<Tagged>().id = id;
        return &o;
    }
    // a(b(c), d(e)), f
    void SetUp() override {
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
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Ids(h.scene().FindObjectsOfType<Tagged>()),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    d->transform().SetSiblingIndex(0);
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a", "d", "e", "b", "c"}));
}

TEST_F(HierarchyTest, InactiveBranchesAreSkippedUnlessAskedFor) {
    b->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a", "d", "e"}));
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Tagged>(true)),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(h.scene().FindObjectOfType<Tagged>()->id, "a");
    a->SetActive(false);
    EXPECT_EQ(h.scene().FindObjectOfType<Tagged>()->id, "f");
}

TEST_F(HierarchyTest, ParentSearchStartsAtTheObjectItself) {
    EXPECT_EQ(e->GetComponentInParent<Tagged>()->id, "e");
    struct Only : Component {};
    a->AddComponent<Only>();
    EXPECT_EQ(e->GetComponentInParent<Only>(), a->GetComponent<Only>());
    EXPECT_EQ(f->GetComponentInParent<Only>(), nullptr);
}

TEST_F(HierarchyTest, ReparentingUnderOwnDescendantIsRefused) {
    testing::LogCapture capture;
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("descendant"));
}

}  // namespace
}  // namespace engine
