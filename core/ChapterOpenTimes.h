#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// The preference "chaptersLastOpen": when each chapter folder was last opened, as "folder:milliseconds" entries
// joined by ",". Entries keep their places; a new folder goes to the end.
class ChapterOpenTimes {
public:
    static ChapterOpenTimes parse(std::string_view text);

    void record(std::string_view folder, std::int64_t milliseconds);
    // Drops the entries older than `timeout` at `now` and returns their folders. An entry whose time is no number,
    // or that has no time at all, stays: nothing is deleted on a guess.
    std::vector<std::string> expire(std::int64_t now, std::int64_t timeout);

    std::string text() const;
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::string> entries_;
};

}  // namespace kav
