/*
 * Checks the ListUtility walks, shuffle and random pick by their visible effects: the order of
 * indexes handed to a callback, the content left in a list and the exceptions thrown. Two helpers
 * turn a ranged walk into the list of visited indexes, so that a case becomes one comparison of
 * vectors. Some callbacks change the list they walk over, which pins down when the end of a walk
 * is fixed and what happens when an element has gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "util/ListUtility.h"

namespace {

using Visits = std::vector<int>;

Visits Forward(const std::vector<float>& list, int start, int count) {
    Visits visited;
    ListUtility::Iterate(list, start, count, [&](float, int i) { visited.push_back(i); });
    return visited;
}
Visits Backward(const std::vector<float>& list, int start, int count) {
    Visits visited;
    ListUtility::IterateBack(list, start, count, [&](float, int i) { visited.push_back(i); });
    return visited;
}

TEST(ListUtility, WalksVisitTheIndexesOfTheirStretch) {
    const std::vector<float> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Forward(ten, 5, 3), (Visits{5, 6, 7}));
    // The third argument is a number of elements, not an end index: three back from 7 stop at 5.
    EXPECT_EQ(Backward(ten, 7, 3), (Visits{7, 6, 5}));
    EXPECT_EQ(Forward(ten, 0, 10 / 2), (Visits{0, 1, 2, 3, 4}));
    EXPECT_EQ(Backward(ten, 9, 10 / 2), (Visits{9, 8, 7, 6, 5}));
    EXPECT_EQ(Forward(ten, 3, 0), Visits{});

    Visits all, allBack;
    // In this list a value equals its index, so each sum is twice the index (3 + 3 = 6). A value
    // paired with the wrong index would break the doubled sequence.
    ListUtility::Iterate(ten, [&](float v, int i) { all.push_back(i + static_cast<int>(v)); });
    ListUtility::IterateBack(ten, [&](float, int i) { allBack.push_back(i); });
    EXPECT_EQ(all, (Visits{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(allBack, (Visits{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

    float sum = 0;
    const std::array<float, 3> fixed = {1, 2, 3};
    // This callback takes the value alone and the list is a std::array, so the walk has to accept
    // both callback shapes and a container of fixed size.
    ListUtility::Iterate(fixed, [&](float v) { sum += v; });
    EXPECT_EQ(sum, 6);
}

TEST(ListUtility, AnEmptyListNeverCallsTheCallback) {
    const std::vector<float> empty;
    int calls = 0;
    // The ranges include a negative start and a negative count. With nothing to visit they must
    // neither call back nor throw, since an exception would fail the test too.
    for (auto [start, count] : {std::pair{0, 0}, {5, 3}, {-1, 10}, {7, -2}}) {
        ListUtility::Iterate(empty, start, count, [&](float, int) { ++calls; });
        ListUtility::IterateBack(empty, start, count, [&](float, int) { ++calls; });
    }
    ListUtility::Iterate(empty, [&](float) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ListUtility, BackwardWalkMayRemoveTheVisitedElement) {
    // RemoveOddSimple of the demo: remove the first element equal to each odd value.
    std::vector<float> numbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ListUtility::IterateBack(numbers, [&](float value, int) {
        // Erasing shifts only the elements behind the erased one, and a backward walk has already
        // been there: with 7 gone, 8 moves to index 7 while the walk goes on at 6. The values are
        // distinct, so the search finds the visited element itself.
        if (static_cast<int>(value) % 2 != 0)
            numbers.erase(std::find(numbers.begin(), numbers.end(), value));
    });
    EXPECT_EQ(numbers, (std::vector<float>{0, 2, 4, 6, 8}));
}

TEST(ListUtility, EndIsFixedAtTheStart) {
    std::vector<int> grows = {1, 2, 3};
    int visits = 0;
    ListUtility::Iterate(grows, [&](int v, int) {
        ++visits;
        grows.push_back(v);  // beyond the end: never visited
    });
    EXPECT_EQ(visits, 3);

    // A forward walk over a shrinking list reads past the end: an index error, walk stopped.
    std::vector<int> shrinks = {1, 2, 3};
    Visits seen;
    EXPECT_THROW(ListUtility::Iterate(shrinks,
                                      [&](int v, int) {
                                          seen.push_back(v);
                                          shrinks.pop_back();
                                      }),
                 std::out_of_range);
    // Index 0 reads 1 and leaves two elements, index 1 reads 2 and leaves one, so index 2 is past
    // the end and the third callback never comes.
    EXPECT_EQ(seen, (Visits{1, 2}));

    const std::vector<int> three = {1, 2, 3};
    // Five elements from index 2 would run to index 6, and three back from index 1 would reach -1.
    EXPECT_THROW(ListUtility::Iterate(three, 2, 5, [](int, int) {}), std::out_of_range);
    EXPECT_THROW(ListUtility::IterateBack(three, 1, 3, [](int, int) {}), std::out_of_range);
}

TEST(ListUtility, AbsentCallbackIsSkippedButTheListIsStillRead) {
    const std::vector<int> three = {1, 2, 3};
    std::function<void(int, int)> none;
    EXPECT_NO_THROW(ListUtility::Iterate(three, none));
    // Calling an empty std::function would throw, so the walk above must have skipped it. Here
    // index 3 does not exist, and the error shows that elements are read even when nobody receives
    // them.
    EXPECT_THROW(ListUtility::Iterate(three, 0, 4, none), std::out_of_range);
}

TEST(ListUtility, ShuffleKeepsTheElementsAndSwapsTwoAboutHalfTheTime) {
    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i) many[static_cast<size_t>(i)] = i;
    ListUtility::Shuffle(many);
    std::vector<int> sorted = many;
    // Sorting removes the random order, so the check fails on a lost or doubled element but not on
    // any particular shuffle.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);

    std::vector<int> one = {7};
    ListUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    int swapped = 0;
    // The standard deviation is sqrt(4000 * 0.25), about 31.6, and six of them give the 190 below.
    // Another number of trials needs another tolerance.
    const int trials = 4000;
    for (int t = 0; t < trials; ++t) {
        std::vector<int> two = {0, 1};
        ListUtility::Shuffle(two);
        // The first element is 1 exactly when the pair was swapped, so the sum counts the swaps.
        swapped += two[0];
    }
    // Binomial(4000, 0.5): a generous 6-sigma band around 2000.
    EXPECT_NEAR(swapped, trials / 2, 190);
}

TEST(ListUtility, GetRandomValuePicksAnElementAndRefusesAnEmptyList) {
    engine::Random::InitState(7);
    const std::vector<int> values = {10, 20, 30};
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        int v = ListUtility::GetRandomValue(values);
        // Has to be an ASSERT: it ends the test before an unexpected value becomes an index
        // outside the array. A value of 20 marks entry 20 / 10 - 1 = 1.
        ASSERT_TRUE(v == 10 || v == 20 || v == 30);
        seen[v / 10 - 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_THROW(ListUtility::GetRandomValue(std::vector<int>()), std::out_of_range);
}

}  // namespace
