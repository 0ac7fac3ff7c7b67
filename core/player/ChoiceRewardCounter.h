#pragma once

#include <cstdint>

namespace kav {

// Rewarded choices counted in one story and chapter.
struct ChoiceRewardCounter {
    std::int32_t chapterIndex = 0;
    std::int32_t neutralChoices = 0;
    std::int32_t skillChoices = 0;
    std::int32_t gemsChoices = 0;
};

}  // namespace kav
