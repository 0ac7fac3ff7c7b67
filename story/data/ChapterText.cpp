/*
 * Packs texts one after another into large blocks that stay in place as more are added, so views
 * handed out earlier remain valid.
 */
#include "story/data/ChapterText.h"

#include <algorithm>
#include <cstring>

namespace kav {
namespace {

// The texts of a chapter are many and short: a block holds thousands.
constexpr std::size_t kBlockSize = 256 * 1024;

}  // namespace

StoryText ChapterText::text(std::string_view text) {
    if (text.empty()) return StoryText();
    std::memcpy(room(text.size()), text.data(), text.size());
    return keep(text.size());
}

char* ChapterText::room(std::size_t size) {
    if (room_ < size) {
        const std::size_t block = std::max(kBlockSize, size);
        // The rest of the previous block is abandoned.
        free_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(block)).get();
        room_ = block;
    }
    return free_;
}

// `length` must not exceed the room left, or `room_` wraps around.
StoryText ChapterText::keep(std::size_t length) {
    if (length == 0) return StoryText();
    const StoryText kept(std::string_view(free_, length));
    free_ += length;
    room_ -= length;
    return kept;
}

}  // namespace kav
