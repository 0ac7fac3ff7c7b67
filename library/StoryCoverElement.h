#pragma once

#include "core/player/StoryState.h"

namespace kav {

// One entry of a library cover list: the story it shows and whether a tap opens its popup.
struct StoryCoverElement {
    StoryState storyState;
    bool showPoup = false;
};

}  // namespace kav
