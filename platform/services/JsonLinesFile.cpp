/*
 * Appends records to a file, one line of JSON each, stamped with the UTC time. The file is opened
 * by the first append. The first failure to open or write is logged and sets failed_, after which
 * later records are dropped without another message.
 */
#include "platform/services/JsonLinesFile.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/sched/WallClock.h"

namespace kav {
namespace {

// "2026-12-31T23:59:59.123Z"
std::string utcText(std::chrono::system_clock::time_point time) {
    // Rounding down, not toward zero, keeps the time of day non-negative even for times before
    // 1970.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(milliseconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(milliseconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%03ldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()), static_cast<long>(clock.subseconds().count()));
    return text;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, const WallClock& clock)
    : path_(std::move(path)), clock_(clock) {}

bool JsonLinesFile::open() {
    if (stream_.is_open()) return true;
    if (failed_) return false;
    std::error_code error;
    // The error is not looked at: if the folder could not be made, opening the file fails just
    // below.
    std::filesystem::create_directories(path_.parent_path(), error);
    // Append mode keeps the records of earlier runs.
    stream_.open(path_, std::ios::app | std::ios::binary);
    if (!stream_) {
        failed_ = true;
        Log::error("cannot write " + path_.string() + ": its records are dropped");
        return false;
    }
    return true;
}

void JsonLinesFile::append(const Json& record) {
    if (!open()) return;
    Json line = {{"time", utcText(clock_.utcNow())}};
    // A record with its own "time" member replaces the stamp set above.
    for (const auto& [key, value] : record.items()) line[key] = value;
    stream_ << dumpJson(line) << '\n';
    // Flushing hands each record to the system at once, so it survives a crash of the process, and
    // lets the check below see write errors.
    stream_.flush();
    if (!stream_) {
        failed_ = true;
        // open() tests is_open() before failed_, so the stream must be closed for later records to
        // be dropped.
        stream_.close();
        Log::error("writing " + path_.string() + " failed: its records are dropped");
    }
}

}  // namespace kav
