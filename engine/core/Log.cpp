/*
 * Passes each message to the installed sink, or to standard error when the sink is empty, unless
 * logging is switched off. The switch and the sink are shared by the whole process.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
bool g_enabled = true;
Log::Sink g_sink;

void DefaultSink(LogLevel level, std::string_view message) {
    // The precision bounds the print, because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!g_enabled) return;
    if (g_sink)
        g_sink(level, message);
    else
        DefaultSink(level, message);
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Fatal(std::string_view message) {
    Write(LogLevel::Error, message);
    // With logging on and no sink set, Write has already gone through DefaultSink; this covers the
    // other cases, so DefaultSink runs exactly once.
    if (!g_enabled || g_sink) DefaultSink(LogLevel::Error, message);
    std::abort();
}
namespace detail {
void RefReadsNone() {
    Log::Fatal(
        "reached through a reference that reads none (its target was destroyed or never set)");
}
}  // namespace detail

void Log::SetEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Log::Enabled() {
    return g_enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    // Moved out before the overwrite, so the caller can later pass it back to restore it.
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine
