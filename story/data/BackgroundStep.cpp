/*
 * Picks the background for a line: its own, or on entering a node the nearest earlier one.
 */
#include "story/data/BackgroundStep.h"

#include <algorithm>

namespace kav {

BackgroundStep backgroundStep(const std::vector<StoryLineSerialized>& node, int lineIndex,
                              const StoryLineSerialized& line, bool firstLine, const std::optional<std::string>& shown,
                              bool loaded) {
    if (!line.bgId.empty()) return {line.bgId, shown && loaded && *shown != line.bgId};
    if (!firstLine) return {};
    for (int i = std::min(lineIndex, static_cast<int>(node.size())) - 1; i >= 0; --i)
        if (const std::string& earlier = node[static_cast<std::size_t>(i)].bgId; !earlier.empty()) return {earlier};
    return {};
}

}  // namespace kav
