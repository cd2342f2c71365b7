#pragma once
// The platform's log. Messages go to a sink (standard error by default); a switch drops them
// all, as a scene component may ask. Tests swap the sink to capture what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // A broken promise of the program itself (reaching through a reference that reads none):
    // logged as an error, written to standard error even when logging is off, then the process
    // stops. Defined behaviour where the alternative would be undefined.
    [[noreturn]] static void Fatal(std::string_view message);

    // false: every message is dropped until switched on again.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Returns the previous sink; an empty sink restores the default.
    static Sink SetSink(Sink sink);
};

const char* ToString(LogLevel level);

}  // namespace engine
