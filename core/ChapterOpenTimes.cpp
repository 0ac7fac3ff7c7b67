/*
 * Holds the preference as its raw entries and reads a time out of one only when expire asks for
 * it. That way an entry it cannot understand passes from parse to text unchanged. Callers parse,
 * then record or expire, then store text again.
 */
#include "core/ChapterOpenTimes.h"

#include <charconv>
#include <optional>

namespace kav {
namespace {

// Without a colon, find returns npos and the whole entry is the folder.
std::string_view folderOf(std::string_view entry) { return entry.substr(0, entry.find(':')); }

std::optional<std::int64_t> timeOf(std::string_view entry) {
    const auto colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view digits = entry.substr(colon + 1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the rest of the entry: "12x", an empty rest and a value too large for
    // 64 bits all give nullopt.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

}  // namespace

ChapterOpenTimes ChapterOpenTimes::parse(std::string_view text) {
    ChapterOpenTimes times;
    while (!text.empty()) {
        const auto comma = text.find(',');
        times.entries_.emplace_back(text.substr(0, comma));
        // Text after the last comma is the last entry. With a trailing comma, as in "a:1,", the
        // loop ends on the empty rest and adds nothing.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return times;
}

void ChapterOpenTimes::record(std::string_view folder, std::int64_t milliseconds) {
    std::string entry = std::string(folder) + ":" + std::to_string(milliseconds);
    for (std::string& existing : entries_) {
        if (folderOf(existing) == folder) {
            existing = std::move(entry);
            return;
        }
    }
    entries_.push_back(std::move(entry));
}

std::vector<std::string> ChapterOpenTimes::expire(std::int64_t now, std::int64_t timeout) {
    std::vector<std::string> expired;
    std::erase_if(entries_, [&](const std::string& entry) {
        const auto time = timeOf(entry);
        // An entry exactly `timeout` old stays: at 1000 with a timeout of 300, 700 is kept and 699
        // goes. A time in the future gives a negative age and stays too.
        if (!time || now - *time <= timeout) return false;
        expired.emplace_back(folderOf(entry));
        return true;
    });
    return expired;
}

std::string ChapterOpenTimes::text() const {
    std::string joined;
    for (const std::string& entry : entries_) joined += (joined.empty() ? "" : ",") + entry;
    return joined;
}

}  // namespace kav
