/*
 * Runs the list walks over one shared member list, in full, in part, forwards and backwards, with
 * Print as the callback that logs each visit. RemoveOddSimple changes that list, so later walks
 * cover what is left.
 */
#include "util/ListUtilityTest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "util/ListUtility.h"

namespace {

std::string NumberText(float number) {
    // The shortest text that reads back: 3 rather than 3.000000.
    std::string text = std::to_string(number);
    // std::to_string writes six decimals, so trimming zeros stops at the point at the latest:
    // 10.000000 becomes "10." and then "10", while 2.500000 becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void Print(float number, int index) {
    engine::Log::Info(" Index: " + std::to_string(index) + ", Number: " + NumberText(number));
}

}  // namespace

void ListUtilityTest::PrintAll() {
    ListUtility::Iterate(_numbers, 0, static_cast<int>(_numbers.size()), Print);
}
void ListUtilityTest::PrintAllSimple() {
    ListUtility::Iterate(_numbers, Print);
}
void ListUtilityTest::PrintHalf() {
    ListUtility::Iterate(_numbers, 0, static_cast<int>(_numbers.size()) / 2, Print);
}
void ListUtilityTest::PrintFrom5To7() {
    // The third argument is a count, not an end: 5 + 3 = 8 is excluded.
    ListUtility::Iterate(_numbers, 5, 3, Print);
}
void ListUtilityTest::PrintAllBack() {
    const int count = static_cast<int>(_numbers.size());
    ListUtility::IterateBack(_numbers, count - 1, count, Print);
}
void ListUtilityTest::PrintAllBackSimple() {
    ListUtility::IterateBack(_numbers, Print);
}
void ListUtilityTest::PrintHalfBack() {
    const int count = static_cast<int>(_numbers.size());
    // With ten numbers this starts at 9 and ends at 9 - 5 + 1 = 5.
    ListUtility::IterateBack(_numbers, count - 1, count / 2, Print);
}
void ListUtilityTest::Print7To5Back() {
    ListUtility::IterateBack(_numbers, 7, 3, Print);
}

void ListUtilityTest::RemoveOddSimple() {
    ListUtility::IterateBack(_numbers, [this](float number, int) {
        // Any nonzero remainder counts, so -3 and 2.5 would go too. After 9 is erased at index 9,
        // index 8 still holds 8.
        if (std::fmod(number, 2.0f) != 0)
            _numbers.erase(std::find(_numbers.begin(), _numbers.end(), number));
    });
}
