/*
 * Checks which catalogue entry a LevelDataProvider returns for indices inside the catalogue, past
 * its end, or overridden by a fixed index. Make registers templates and fills a new provider with
 * them; EntryOf turns the returned data back into an entry number by comparing template pointers,
 * so the tests can compare plain integers.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "flow/LevelDataProvider.h"
#include "tests/support/Harness.h"

namespace {

class LevelDataProviderTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    std::vector<const engine::Template*> templates;
    LevelDataProvider* provider = nullptr;

    // Appends to templates and then gives the whole list to a new provider, so templates must be
    // cleared before a second call or the earlier entries would come first.
    void Make(int entries, int fixed = -1) {
        for (int i = 0; i < entries; ++i)
            templates.push_back(&h.scene().RegisterTemplate("L" + std::to_string(i), nullptr));
        provider = &h.scene().CreateObject("Levels").AddComponent<LevelDataProvider>();
        for (auto* t : templates) provider->_levelData.push_back({t});
        provider->_fixedLevelIndex = fixed;
    }
    int EntryOf(const LevelData& data) const {
        for (size_t i = 0; i < templates.size(); ++i)
            if (templates[i] == data.levelTemplate) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LevelDataProviderTest, IndicesInsideTheCatalogueGetTheirOwnEntryUnlessOneIsFixed) {
    struct Case {
        // A fixed index wins even over a request past the end: with 12 entries, fixed 3 and index
        // 40 still give entry 3.
        int fixed, index, entry;
    } cases[] = {{-1, 0, 0}, {-1, 3, 3}, {-1, 11, 11}, {3, 0, 3}, {3, 7, 3}, {3, 40, 3}};
    for (const Case& c : cases) {
        templates.clear();
        Make(12, c.fixed);
        EXPECT_EQ(EntryOf(provider->GetLevelData(c.index)), c.entry)
            << "fixed " << c.fixed << ", index " << c.index;
    }
}

TEST_F(LevelDataProviderTest, PastTheEndDrawsFromTwoOnAndNeverRepeatsTheLastDraw) {
    engine::Random::InitState(7);
    Make(12);
    std::set<int> seen;
    // Starting from the provider's own stored index puts the first draw under the no-repeat check
    // too.
    int previous = provider->_previousRandomIndex;
    for (int i = 0; i < 300; ++i) {
        // The request cycles through 12, 13 and 14, all beyond the last index, 11.
        const int entry = EntryOf(provider->GetLevelData(12 + i % 3));
        ASSERT_GE(entry, 2);
        ASSERT_LE(entry, 11);
        ASSERT_NE(entry, previous);
        previous = entry;
        seen.insert(entry);
    }
    EXPECT_EQ(seen.size(), 10u);  // every entry from 2 to 11 comes up
}

TEST_F(LevelDataProviderTest, AFixedIndexPastTheEndBehavesLikeAnIndexPastTheEnd) {
    // Four entries end at index 3, so the fixed 4 is one past the end; the valid request for 0
    // must not be honoured.
    Make(4, 4);
    for (int i = 0; i < 20; ++i) {
        const int entry = EntryOf(provider->GetLevelData(0));
        EXPECT_TRUE(entry == 2 || entry == 3) << entry;
    }
}

TEST_F(LevelDataProviderTest, SmallCataloguesStillAnswerPastTheEndWithoutHanging) {
    // Three entries leave one candidate, which must repeat; fewer leave none from 2 on, and
    // the draw falls back to the whole catalogue rather than reading past it.
    struct Case {
        int entries, lowest, highest;
    } cases[] = {{3, 2, 2}, {2, 0, 1}, {1, 0, 0}};
    for (const Case& c : cases) {
        templates.clear();
        Make(c.entries);
        for (int i = 0; i < 10; ++i) {
            const int entry = EntryOf(provider->GetLevelData(c.entries + i));
            EXPECT_GE(entry, c.lowest) << c.entries << " entries";
            EXPECT_LE(entry, c.highest) << c.entries << " entries";
        }
    }
    templates.clear();
    Make(0);
    EXPECT_EQ(provider->GetLevelData(5).levelTemplate, nullptr);
}

}  // namespace
