#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// What a line does to the background.
struct BackgroundStep {
    std::string show;   // the background to show; empty: it stays as it is
    bool fade = false;  // another picture was shown: the new one comes out of the dark and the line waits
    friend bool operator==(const BackgroundStep&, const BackgroundStep&) = default;
};

// The step for line `lineIndex` of `node`. `shown` is the background on screen, if any; `loaded` whether the
// line's own background was loaded. A node entered further down (`firstLine`) shows the nearest background above.
BackgroundStep backgroundStep(const std::vector<StoryLineSerialized>& node, int lineIndex,
                              const StoryLineSerialized& line, bool firstLine, const std::optional<std::string>& shown,
                              bool loaded);

}  // namespace kav
