/*
 * Checks which MaterialProvider answers the static lookups as providers come and go: the one added
 * last serves, and once it is destroyed none does. Each provider gets materials named with its own
 * prefix, so a name read through the static accessors tells who answered.
 */
#include "util/MaterialProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Harness.h"

using engine::Material;

namespace {

MaterialProvider& MakeProvider(engine::Scene& scene, const char* prefix) {
    auto& provider = scene.CreateObject("Materials").AddComponent<MaterialProvider>();
    provider._pieceDefaultMaterial = std::make_shared<Material>(std::string(prefix) + " default");
    provider._pieceBurnedMaterial = std::make_shared<Material>(std::string(prefix) + " burned");
    provider._pieceMissedMaterial = std::make_shared<Material>(std::string(prefix) + " missed");
    return provider;
}

TEST(MaterialProvider, TheLatestProviderServesUntilItIsDestroyed) {
    engine::testing::Harness game;
    engine::testing::LogCapture log;
    MaterialProvider& first = MakeProvider(game.scene(), "first");
    EXPECT_EQ(MaterialProvider::Instance(), &first);
    EXPECT_EQ(MaterialProvider::PieceBurnedMaterial()->name(), "first burned");

    MaterialProvider& second = MakeProvider(game.scene(), "second");
    EXPECT_EQ(MaterialProvider::Instance(), &second) << "a later provider replaces an earlier one";
    EXPECT_EQ(MaterialProvider::PieceDefaultMaterial()->name(), "second default");
    EXPECT_EQ(MaterialProvider::PieceMissedMaterial()->name(), "second missed");

    game.scene().Destroy(second.gameObject());
    game.Step();
    // The first provider is still in the scene, so null here means that an earlier provider is not
    // put back into service when its successor goes.
    EXPECT_EQ(MaterialProvider::Instance(), nullptr);
    EXPECT_EQ(MaterialProvider::PieceDefaultMaterial(), nullptr);
    EXPECT_TRUE(log.Contains("MaterialProvider: no provider in the scene"));
}

}  // namespace
