#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "story/data/StoryText.h"

namespace kav {

// The texts that a chapter's records view: copies made as the records were read. Every record read from a
// document shares them, so a record copied anywhere keeps its texts.
class ChapterText {
public:
    ChapterText() = default;
    ChapterText(const ChapterText&) = delete;
    ChapterText& operator=(const ChapterText&) = delete;

    // A copy of `text` kept here.
    StoryText text(std::string_view text);
    // At least `size` bytes to write a text into; `keep(length)` then keeps the first `length` of them.
    char* room(std::size_t size);
    StoryText keep(std::size_t length);

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // room left in the last block
    std::size_t room_ = 0;
};

}  // namespace kav
