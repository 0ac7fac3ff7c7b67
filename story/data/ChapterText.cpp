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
    if (room_ < text.size()) {
        const std::size_t size = std::max(kBlockSize, text.size());
        free_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
        room_ = size;
    }
    std::memcpy(free_, text.data(), text.size());
    const StoryText kept(std::string_view(free_, text.size()));
    free_ += text.size();
    room_ -= text.size();
    return kept;
}

}  // namespace kav
