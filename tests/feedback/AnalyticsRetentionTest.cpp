/*
 * Simulates starts of the game at chosen local times and checks which retention days get noted in
 * the preference store. RunAt plays one start with a fresh component and a fixed clock, and the
 * store carries the first-run date and the notes from one start to the next. The tests then read
 * the notes and the captured log. What counts is the distance in calendar dates, not in hours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "feedback/RetentionAnalytics.h"
#include "tests/support/Harness.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::chrono;
using LocalTime = RetentionAnalytics::LocalTime;

// Builds a clock reading from calendar parts, with no time zone attached.
LocalTime At(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

// The days NotedDays looks for; a note under another day's key would not show up in its result.
const std::vector<int> kDays{1, 3, 7};

class RetentionTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    engine::testing::LogCapture log;
    LocalTime clock{};

    // One start of the game: a fresh RetentionAnalytics reads the store on its first frame.
    void RunAt(LocalTime now) {
        clock = now;
        engine::SceneObject& o = h.scene().CreateObject("retention");
        // The clock is replaced before the first frame, which is when the component reads it. The
        // lambda reads the member, so the fixture must outlive the component.
        o.AddComponent<RetentionAnalytics>().now = [this] { return clock; };
        h.Step(1);
        h.scene().Destroy(o);
        // Gives the destruction a frame to take effect, so two starts never overlap.
        h.Step(1);
    }
    // Stands in for an earlier first start, written in the same text form the component parses.
    void StoreFirstRun(LocalTime first) {
        h.prefs().SetString(RetentionAnalytics::FirstRunDateKey,
                            RetentionAnalytics::FormatDate(first));
    }
    std::vector<int> NotedDays() {
        std::vector<int> noted;
        for (int d : kDays)
            if (h.prefs().GetInt(RetentionAnalytics::RetentionKey(d)) == 1) noted.push_back(d);
        return noted;
    }
    // Counts lines instead of testing for one, so a day logged twice is noticed. The capture spans
    // the whole test, including all its RunAt calls.
    long LogLinesNaming(const std::string& key) const {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [&](const std::string& l) { return l.find(key) != l.npos; });
    }
};

TEST_F(RetentionTest, FirstRunStoresItsDateAndNotesNothing) {
    const LocalTime first = At(2024, 6, 15, 14, 30);
    RunAt(first);
    const std::string stored = h.prefs().GetString(RetentionAnalytics::FirstRunDateKey);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(RetentionAnalytics::ParseDate(stored), first);
    EXPECT_TRUE(NotedDays().empty());

    // Five days later is none of the noted days, so this start checks the stored date alone.
    RunAt(At(2024, 6, 20, 9));  // a later start keeps the first date
    EXPECT_EQ(h.prefs().GetString(RetentionAnalytics::FirstRunDateKey), stored);
}

struct ReturnCase {
    const char* name;
    LocalTime first;
    LocalTime back;
    std::vector<int> noted;
};
// The test framework finds this by argument-dependent lookup and prints the case name in failures,
// so it must stay in the namespace of ReturnCase.
void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class RetentionReturnTest : public RetentionTest,
                            public ::testing::WithParamInterface<ReturnCase> {};

// Each case needs one start, because the first-run date is planted directly. For a case with no
// noted day the log loop has nothing to check.
TEST_P(RetentionReturnTest, NotesTheDayWhoseCalendarDateIsToday) {
    StoreFirstRun(GetParam().first);
    RunAt(GetParam().back);
    EXPECT_EQ(NotedDays(), GetParam().noted);
    for (int d : GetParam().noted)
        EXPECT_EQ(LogLinesNaming(RetentionAnalytics::RetentionKey(d)), 1);
}

// The hours are picked so that elapsed time would give wrong answers: 20:00 to 8:00 is 12 hours
// yet day 1, and the ThirdDay case is 71 hours, short of three full days. 1 March to 2 April
// differs by one in the day number but is 32 days. A missed day is not made up for later, as
// EighthDay shows. The names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Returns, RetentionReturnTest,
    ::testing::Values(
        ReturnCase{"NextCalendarDayEarlierInTheDay", At(2024, 3, 4, 20), At(2024, 3, 5, 8), {1}},
        ReturnCase{"NextCalendarDayLaterInTheDay", At(2024, 3, 4, 8), At(2024, 3, 5, 23), {1}},
        ReturnCase{"The31stThenThe1st", At(2024, 1, 31, 22), At(2024, 2, 1, 9), {1}},
        ReturnCase{"The1stThenThe2ndOfTheNextMonth", At(2024, 3, 1, 10), At(2024, 4, 2, 10), {}},
        ReturnCase{"SameDay", At(2024, 3, 4, 8), At(2024, 3, 4, 23), {}},
        ReturnCase{"SecondDay", At(2024, 3, 4, 8), At(2024, 3, 6, 12), {}},
        ReturnCase{"ThirdDay", At(2024, 3, 4, 8), At(2024, 3, 7, 7), {3}},
        ReturnCase{"SeventhDayAcrossAMonthEnd", At(2024, 4, 27, 18), At(2024, 5, 4, 6), {7}},
        ReturnCase{"EighthDay", At(2024, 3, 4, 8), At(2024, 3, 12, 8), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetentionTest, ASecondStartOnTheSameDayNotesNothingMore) {
    StoreFirstRun(At(2024, 1, 31, 22));
    RunAt(At(2024, 2, 1, 9));
    RunAt(At(2024, 2, 1, 18));
    EXPECT_EQ(NotedDays(), std::vector<int>{1});
    // The second start finds day 1 already noted and must not log it again.
    EXPECT_EQ(LogLinesNaming("Day 1 Retention"), 1);
}

TEST_F(RetentionTest, AnUnreadableStoredDateIsLoggedAndNothingIsNoted) {
    h.prefs().SetString(RetentionAnalytics::FirstRunDateKey, "15.06.2024 14:30:00 Uhr");
    RunAt(At(2024, 6, 16, 9));
    EXPECT_TRUE(log.Contains("15.06.2024 14:30:00 Uhr"));
    EXPECT_TRUE(NotedDays().empty());
    EXPECT_EQ(h.prefs().GetString(RetentionAnalytics::FirstRunDateKey), "15.06.2024 14:30:00 Uhr");
    // One entry means that the bad text is all the store holds: no notes were added, and the text
    // was not replaced by a new date.
    EXPECT_EQ(h.prefs().values().size(), 1u);
}

TEST_F(RetentionTest, TheNoteIsSavedAtOnce) {
    const engine::testing::ScratchFolder dir("gs-retention");
    const auto file = dir / "prefs.json";
    {
        engine::FilePreferenceStore store(file);
        // The component reaches its store through this global pointer, so it must point back to
        // the harness's store before the local one leaves its scope.
        engine::PreferenceStore::SetCurrent(&store);
        RunAt(At(2024, 1, 31, 22));
        RunAt(At(2024, 2, 1, 9));
        engine::PreferenceStore::SetCurrent(&h.prefs());
    }
    // A second store on the same file sees only what was written to disk.
    engine::FilePreferenceStore reread(file);
    EXPECT_TRUE(reread.HasKey(RetentionAnalytics::FirstRunDateKey));
    EXPECT_EQ(reread.GetInt("Day 1 Retention"), 1);
}

TEST(RetentionDateText, ReadsBackWhatItWritesAndRejectsOtherText) {
    // The odd 58 seconds show that the text keeps the time down to the second.
    const LocalTime t = At(2031, 12, 31, 23, 59) + seconds{58};
    EXPECT_EQ(RetentionAnalytics::ParseDate(RetentionAnalytics::FormatDate(t)), t);
    // The last text starts with a valid date and time, so matching a prefix is not enough.
    for (const char* bad :
         {"", "yesterday", "13/45/24 10:00:00", "01/31/24 25:00:00", "01/31/24 10:00:00 and more"})
        EXPECT_EQ(RetentionAnalytics::ParseDate(bad), std::nullopt) << bad;
}

}  // namespace
