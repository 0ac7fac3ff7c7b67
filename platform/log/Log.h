#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kav {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The debug log: one process-wide sink, standard error by default. Tests swap the sink to capture lines.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, std::string_view message);

    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    // Returns the sink that was in place, so a caller can put it back.
    static Sink setSink(Sink sink);
    static Sink standardErrorSink();
};

const char* logLevelName(LogLevel level);

}  // namespace kav
