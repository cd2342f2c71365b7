/*
 * Pins down how a Ref follows its target's life. Destroy only marks an object or component; the
 * next Step removes it, and from then on a Ref to it reads as null, whether it was held through
 * the removal or copied from such a Ref later. Reaching through a null Ref must end the process
 * with a message, and destroying a component must leave its object alive.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

struct Marker : Component {};

TEST(RefTest, ReadsNoneOnceTheTargetIsDestroyedAndCopiesAgreeAfterTheTargetIsGone) {
    testing::Harness h;
    SceneObject& o = h.scene().CreateObject("o");
    Marker& m = o.AddComponent<Marker>();
    Ref<SceneObject> objectRef(o);
    Ref<Marker> componentRef(m);
    Ref<Component> widened = componentRef;
    h.scene().Destroy(o);
    EXPECT_TRUE(objectRef && componentRef && widened) << "alive until the end of the frame";
    h.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    Ref<Marker> copiedAfter = componentRef;
    EXPECT_FALSE(copiedAfter);
    EXPECT_TRUE(copiedAfter == nullptr);
}

TEST(RefDeathTest, ReachingThroughNoneStopsWithAMessageInsteadOfReadingGarbage) {
    // The threadsafe style starts the test binary afresh for the child process, so the statement
    // does not depend on threads that a plain fork would lose.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            testing::Harness h;
            SceneObject& o = h.scene().CreateObject("o");
            Ref<SceneObject> gone(o);
            h.scene().Destroy(o);
            h.Step();
            (void)gone->name();
        },
        "reached through a reference that reads none");
    EXPECT_DEATH((void)*Ref<Marker>(), "reads none");
}

TEST(RefTest, DestroyingOnlyAComponentKeepsItsObject) {
    testing::Harness h;
    SceneObject& o = h.scene().CreateObject("o");
    Ref<Marker> m(o.AddComponent<Marker>());
    h.scene().Destroy(*m);
    h.Step();
    EXPECT_FALSE(m);
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(o.IsAlive());
}

}  // namespace
}  // namespace engine
