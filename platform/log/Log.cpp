/*
 * Sends messages at or above a minimum level to one process-wide sink. Writing, changing the level
 * and swapping the sink all take the same mutex, so lines from several threads reach the sink one
 * at a time.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace kav {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    Log::Sink sink = Log::standardErrorSink();
};

// Built on first use, so logging works even from another file's static initialisation.
LogState& state() {
    static LogState instance;
    return instance;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // An empty sink silences the log. The sink runs with the mutex held, so it must not call back
    // into Log's functions that lock.
    if (level < s.minimum || !s.sink) return;
    s.sink(level, message);
}

void Log::setMinimumLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

LogLevel Log::minimumLevel() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.minimum;
}

Log::Sink Log::setSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

Log::Sink Log::standardErrorSink() {
    return [](LogLevel level, std::string_view message) {
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()), message.data());
    };
}

}  // namespace kav
