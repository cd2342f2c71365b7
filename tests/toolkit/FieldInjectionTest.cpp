/*
 * Checks the parts that field injection rests on: the flags that say where to look, the table of
 * marked fields, and the helpers that tell a list field from a single one and fill it. Much of it
 * is checked at compile time with static_assert, so a break there stops the build and not just the
 * test. Only the list conversion needs a running scene with real components.
 */
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "tests/support/Harness.h"
#include "toolkit/FieldInjectionDemo/A.h"
#include "toolkit/FieldInjectionDemo/B2.h"
#include "toolkit/ReflectionUtils.h"

using namespace TarnGames::Tools::FieldInjection;
using TarnGames::Tools::Extensions::ReflectionUtils;

namespace {

// The flags are single bits, so they can be combined: Children | Parent is 2 + 4 = 6, which
// contains Parent (4) but not Self (1).
TEST(FieldInjection, FlagValuesAndMarkerDefaults) {
    EXPECT_EQ(static_cast<int>(From::Self), 1);
    EXPECT_EQ(static_cast<int>(From::Children), 2);
    EXPECT_EQ(static_cast<int>(From::Parent), 4);
    EXPECT_EQ(static_cast<int>(From::Root), 8);
    EXPECT_EQ(static_cast<int>(From::Scene), 16);
    EXPECT_EQ(static_cast<int>(From::Any), 32);
    EXPECT_TRUE(HasFlag(From::Children | From::Parent, From::Parent));
    EXPECT_FALSE(HasFlag(From::Children, From::Self));

    constexpr InjectFieldAttribute plain;
    static_assert(plain.GetFrom() == From::Self && !plain.ActiveFieldsOnly());
    const auto& fields = Demo::A::InjectedFields;
    // Fields are looked up by position, so adding, removing or reordering entries of the table
    // means changing the count and indices here.
    EXPECT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[5].field, "_bFirstActiveGO");
    EXPECT_TRUE(fields[5].marker.ActiveFieldsOnly());
    EXPECT_EQ(fields[6].marker.GetFrom(), From::Any);
}

// A list by inheritance only, to show that types derived from a vector count as one.
struct Special : std::vector<int> {};

TEST(ReflectionUtils, TellsListsFromSingleReferences) {
    static_assert(
        ReflectionUtils::ImplementsGenericInterface<std::vector<Demo::B*>, std::vector>());
    // Neither const nor the reference may hide the list underneath.
    static_assert(ReflectionUtils::ImplementsGenericInterface<const Special&, std::vector>());
    static_assert(!ReflectionUtils::ImplementsGenericInterface<Demo::B*, std::vector>());
    static_assert(!ReflectionUtils::ImplementsGenericInterface<Demo::B, std::vector>());
    static_assert(!ReflectionUtils::ImplementsGenericInterface<std::list<int>, std::vector>());
}

// An entry of the wrong type becomes null in its own place and is not dropped, so three components
// found give three entries out.
TEST(ReflectionUtils, ComponentToListKeepsOrderAndConverts) {
    engine::testing::Harness game;
    auto& root = game.scene().CreateObject("A");
    auto& a = root.AddComponent<Demo::A>();
    auto& first = game.scene().CreateObject("b1", &root.transform()).AddComponent<Demo::B>();
    auto& second = game.scene().CreateObject("b2", &root.transform()).AddComponent<Demo::B2>();
    const std::vector<engine::Component*> found = {&first, &second, &a};
    const std::vector<Demo::B*> list = ReflectionUtils::ComponentToList<Demo::B*>(found);
    EXPECT_EQ(list, (std::vector<Demo::B*>{&first, &second, nullptr}));  // A is no B
}

}  // namespace
