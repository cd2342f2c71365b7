/*
 * Loads and unloads a template through a LevelLoader and checks the placement and number of levels
 * under its container.
 */
#include <gtest/gtest.h>

#include "flow/LevelLoader.h"
#include "tests/support/Harness.h"

namespace {

TEST(LevelLoaderTest, PlacesTheInstanceAtTheContainersOriginAndUnloadsOnlyTheOldOne) {
    engine::testing::Harness h;
    engine::Scene& s = h.scene();
    const auto& level = s.RegisterTemplate("Level", [](engine::SceneObject& root) {
        // The template moves its own root off the origin, so the zero local position expected
        // below shows that the loader resets it.
        root.transform().SetLocalPosition({5, 5, 5});
    });
    engine::SceneObject& container = s.CreateObject("Levels");
    container.transform().SetPosition({1, 2, 3});
    auto& loader = s.CreateObject("Loader").AddComponent<LevelLoader>();
    loader._levelContainer = &container;

    EXPECT_EQ(loader.LoadLevel(nullptr), nullptr);
    EXPECT_EQ(container.transform().childCount(), 0);

    engine::Transform* first = loader.LoadLevel(&level);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &container.transform());
    EXPECT_EQ(first->localPosition(), engine::Vector3(0, 0, 0));

    // Two reloads within one frame: each takes away one level, so one stays.
    loader.UnloadCurrentLevel();
    loader.LoadLevel(&level);
    // This call has to take the level loaded just above; if it picked the first one again, two
    // children would remain after the step.
    loader.UnloadCurrentLevel();
    loader.LoadLevel(&level);
    h.Step();
    EXPECT_EQ(container.transform().childCount(), 1);
}

}  // namespace
