#pragma once
// Records the date of the first run and notes, once each, a return on the first, third and
// seventh day after it. Works on its first frame; the notes go to the preference store
// ("Day {0} Retention" = 1, saved at once) and to the log, never to the analytics SDK.
//
// Dates are local wall-clock times without a time zone: "a day" is 24 hours of wall clock and
// the day of the month is read off the wall clock, as the player sees the calendar. The first
// run date is stored as text in the process locale's date and time format ("%x %X").
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class RetentionAnalytics : public engine::Component {
  public:
    using LocalTime = std::chrono::local_seconds;

    static constexpr const char* FirstRunDateKey = "FirstRunDate";

    // The current local date and time; the system clock unless a test sets another source.
    std::function<LocalTime()> now = SystemNow;

    // The wall clock, or the time FixSystemClock set: a run started with `--now DATE` sees
    // that moment for its whole length, so a script can replay a return on day 3.
    static LocalTime SystemNow();
    static void FixSystemClock(std::optional<LocalTime> time);
    // "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS" (local time); none when it is not one of those.
    static std::optional<LocalTime> ParseIsoDate(const std::string& text);
    // The stored text form and its reading back, in the process locale; none when `text` is
    // not a complete date and time in that form.
    static std::string FormatDate(LocalTime time);
    static std::optional<LocalTime> ParseDate(const std::string& text);
    static std::string RetentionKey(int day);  // "Day 1 Retention" for day 1

  protected:
    void Start() override;

  private:
    void DetectRetention();
    void CheckRetentionForDay(int day);

    LocalTime _firstRunDate{};
};
