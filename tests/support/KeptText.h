#pragma once

#include <memory>
#include <string_view>

#include "story/data/ChapterText.h"

namespace kav::test {

// A text for a record a test builds: kept for the whole run, so it outlives every record.
inline StoryText kept(std::string_view text) {
    static const auto texts = std::make_shared<ChapterText>();
    return texts->text(text);
}

}  // namespace kav::test
