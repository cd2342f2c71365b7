/*
 * Runs once per launch, from Start: it takes the first run date from the preference store, or
 * stores the current time there when none is held, and then checks days 1, 3 and 7 against the
 * clock. The date passes through text even on the first run, so a form that cannot be read back
 * shows up at once. Conversions go through std::tm, with ToTm and FromTm as the only places that
 * turn calendar fields into LocalTime and back.
 */
#include "feedback/RetentionAnalytics.h"

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

using namespace std::chrono;

namespace {

// "%x %X": the locale's own date and its own time of day, read back with the same pattern.
constexpr const char* kDateFormat = "%x %X";
constexpr seconds kDay = hours(24);

// Splits the time at midnight and fills the fields by std::tm's counting: years from 1900, months
// and days of the year from 0. 2024-03-05 gives tm_year 124, tm_mon 2 and tm_yday 64.
std::tm ToTm(RetentionAnalytics::LocalTime time) {
    const local_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> clock{time - day};
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(clock.hours().count());
    tm.tm_min = static_cast<int>(clock.minutes().count());
    tm.tm_sec = static_cast<int>(clock.seconds().count());
    tm.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    tm.tm_yday = static_cast<int>((day - local_days{ymd.year() / January / 1}).count());
    // Negative means unknown: LocalTime has no zone from which to tell daylight saving.
    tm.tm_isdst = -1;
    return tm;
}

// Checks the fields before any arithmetic, so 30 February gives none instead of sliding into
// March. Second 60 is let through for leap seconds and rolls over: 23:59:60 becomes midnight of
// the next day.
std::optional<RetentionAnalytics::LocalTime> FromTm(const std::tm& tm) {
    const year_month_day ymd{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                             day{static_cast<unsigned>(tm.tm_mday)}};
    if (!ymd.ok() || tm.tm_hour < 0 || tm.tm_hour > 23 || tm.tm_min < 0 || tm.tm_min > 59 ||
        tm.tm_sec < 0 || tm.tm_sec > 60) {
        return std::nullopt;
    }
    return local_days{ymd} + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

unsigned DayOfMonth(RetentionAnalytics::LocalTime time) {
    return static_cast<unsigned>(year_month_day{floor<days>(time)}.day());
}

// A note that cannot be saved is lost for this run only; play goes on.
void SaveOrWarn(engine::PreferenceStore& prefs) {
    try {
        prefs.Save();
    } catch (const engine::PreferenceStoreError& error) {
        engine::Log::Warning(std::string("RetentionAnalytics: ") + error.what());
    }
}

}  // namespace

namespace {
// While empty, SystemNow reads the real clock.
std::optional<RetentionAnalytics::LocalTime> g_fixedNow;
}

void RetentionAnalytics::FixSystemClock(std::optional<LocalTime> time) {
    g_fixedNow = time;
}

// The length picks the form: up to 10 characters must be a date alone, which means midnight, and
// anything longer must carry a time.
std::optional<RetentionAnalytics::LocalTime> RetentionAnalytics::ParseIsoDate(
    const std::string& text) {
    std::tm tm{};
    int used = 0;
    const bool withTime = text.size() > 10;
    const int read =
        withTime ? std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon,
                               &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &used)
                 : std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                               &used);
    // %n is not counted in the result, hence 6 or 3. It stores how many characters were consumed,
    // so comparing it with the size rejects trailing text.
    if (read != (withTime ? 6 : 3) || static_cast<size_t>(used) != text.size()) return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return FromTm(tm);
}

RetentionAnalytics::LocalTime RetentionAnalytics::SystemNow() {
    if (g_fixedNow) return *g_fixedNow;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Fields that FromTm refuses fall back to the epoch, 1970-01-01 00:00.
    return FromTm(local).value_or(LocalTime{});
}

std::string RetentionAnalytics::FormatDate(LocalTime time) {
    const std::tm tm = ToTm(time);
    std::ostringstream out;
    out.imbue(std::locale());
    out << std::put_time(&tm, kDateFormat);
    return out.str();
}

std::optional<RetentionAnalytics::LocalTime> RetentionAnalytics::ParseDate(
    const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale());
    std::tm tm{};
    in >> std::get_time(&tm, kDateFormat);
    // The fields must be read before the end is checked, as text that stops too early also reaches
    // the end.
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;  // trailing text: not our format
    return FromTm(tm);
}

std::string RetentionAnalytics::RetentionKey(int day) {
    return "Day " + std::to_string(day) + " Retention";
}

void RetentionAnalytics::Start() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    std::string stored = prefs.GetString(FirstRunDateKey, "");
    if (stored.empty()) {
        stored = FormatDate(now());
        prefs.SetString(FirstRunDateKey, stored);
        // Saved at once: a run that ends without a save must not lose the first run date.
        SaveOrWarn(prefs);
    }
    const std::optional<LocalTime> firstRun = ParseDate(stored);
    if (!firstRun) {
        // A locale change since the first run, say. Nothing is noted or stored this run.
        engine::Log::Error(std::string("RetentionAnalytics: cannot read the stored \"") +
                           FirstRunDateKey + "\" \"" + stored +
                           "\" as a date; no retention is noted this run");
        return;
    }
    _firstRunDate = *firstRun;
    DetectRetention();
}

void RetentionAnalytics::DetectRetention() {
    // The days are independent: day 3 can be noted without day 1.
    for (int day : {1, 3, 7}) CheckRetentionForDay(day);
}

// Notes the day when the calendar shows the target date, whatever the hour. With a first run on 5
// March at 20:00, day 1 targets 6 March: a return on 6 March at 09:00 counts after only 13 hours,
// one on 7 March at 10:00 does not.
void RetentionAnalytics::CheckRetentionForDay(int day) {
    const LocalTime current = now();
    // Whole days, truncated toward zero: a clock set back before the first run counts as 0.
    const auto wholeDays = (current - _firstRunDate) / kDay;
    // Only the day of the month is compared below, so this bound keeps 6 April from passing for 6
    // March.
    if (wholeDays >= day + 1) return;
    const LocalTime target = _firstRunDate + day * kDay;
    if (DayOfMonth(target) != DayOfMonth(current)) return;

    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = RetentionKey(day);
    if (prefs.GetInt(key, 0) != 0) return;  // already noted
    prefs.SetInt(key, 1);
    SaveOrWarn(prefs);
    engine::Log::Info(key);
}
