/*
 * Swaps the log's sink and minimum level on construction and puts both back on destruction, so a
 * test can search what was logged meanwhile. Objects that overlap must be destroyed in reverse
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace kav::test {

// Collects log lines of every level for the lifetime of the object instead of printing them.
class LogCapture {
public:
    LogCapture() : previousMinimum_(Log::minimumLevel()) {
        Log::setMinimumLevel(LogLevel::Debug);
        previous_ = Log::setSink([this](LogLevel level, std::string_view message) {
            lines.push_back(std::string(logLevelName(level)) + ": " + std::string(message));
        });
    }
    ~LogCapture() {
        Log::setSink(std::move(previous_));
        Log::setMinimumLevel(previousMinimum_);
    }
    // The installed sink holds this object's address, so a copy's lines would stay empty.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view fragment) const {
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    LogLevel previousMinimum_;
    Log::Sink previous_;
};

}  // namespace kav::test
