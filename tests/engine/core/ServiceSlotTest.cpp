#include <gtest/gtest.h>

#include "engine/core/ServiceSlot.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

struct IGreeter {
    virtual int Greet() = 0;

  protected:
    ~IGreeter() = default;
};
struct Greeter : Component, IGreeter {
    int value = 0;
    int Greet() override { return value; }
};

// A lower layer's view of a higher one's component: found through its interface, none once it
// is gone, found afresh when another one comes; a held reference reads none after the end.
TEST(ServiceSlotTest, FindsTheImplementorForgetsItWhenDestroyedAndFindsTheNextOne) {
    testing::Harness h;
    EXPECT_EQ(ServiceSlot<IGreeter>::Get(), nullptr);
    {
        testing::LogCapture log;
        EXPECT_EQ(ServiceSlot<IGreeter>::Require("Caller", "the greeter"), nullptr);
        EXPECT_TRUE(log.Contains("Caller: no the greeter in the scene; skipped"));
    }
    SceneObject& first = h.scene().CreateObject("first");
    first.AddComponent<Greeter>().value = 1;
    ASSERT_NE(ServiceSlot<IGreeter>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<IGreeter>::Get()->Greet(), 1);
    ServiceRef<IGreeter> held = ServiceSlot<IGreeter>::Get();
    EXPECT_TRUE(held);

    h.scene().Destroy(first);
    h.Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(ServiceSlot<IGreeter>::Get(), nullptr);
    h.scene().CreateObject("second").AddComponent<Greeter>().value = 2;
    ASSERT_NE(ServiceSlot<IGreeter>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<IGreeter>::Get()->Greet(), 2);
}

}  // namespace
}  // namespace engine
