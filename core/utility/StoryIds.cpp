/*
 * Cuts story ids at their underscores and builds lower-case names from the pieces and from the
 * player's record. storyKind and storyNumber both go through idPart, which counts parts from 0, so
 * a part that is absent arrives as an empty view and ends as an empty kind or the number 0.
 */
#include "core/utility/StoryIds.h"

#include <charconv>

#include "core/player/PlayerBean.h"
#include "core/player/StoryState.h"
#include "core/utility/TextFormat.h"

namespace kav::Utility {
namespace {

// The part of the id after its `index`-th "_", up to the next one.
std::string_view idPart(std::string_view storyId, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) {
        at = storyId.find('_', at);
        if (at == std::string_view::npos) return {};
        ++at;
    }
    // For the last part find returns npos, and substr clamps the huge length to the end of the id.
    return storyId.substr(at, storyId.find('_', at) - at);
}

}  // namespace

std::string storyKind(std::string_view storyId) { return toLowerAscii(idPart(storyId, 1)); }

std::string storyType(const StoryState& story) {
    if (story.storyIdToContinue.find('_') != std::string::npos) return storyKind(story.storyIdToContinue);
    return storyKind(story.storyId);
}

int storyNumber(std::string_view storyId) {
    const std::string_view part = idPart(storyId, 2);
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be digits: "12" gives 12, but "12b" stops early and gives 0.
    return error == std::errc{} && end == part.data() + part.size() ? number : 0;
}

std::string onboardingFileName(std::string_view link) {
    const std::size_t slash = link.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? link : link.substr(slash + 1);
    // "a/b/ch1.v2.zip" gives "ch1"; without a dot, npos keeps the whole last part.
    return std::string(last.substr(0, last.find('.')));
}

std::string episodesText(const PlayerBean& player) {
    if (!player.currentStoryId || !player.storiesState) return {};
    const auto story = player.storiesState->find(*player.currentStoryId);
    if (story == player.storiesState->end()) return {};
    return toLowerAscii(*player.currentStoryId) + "_episode_" + std::to_string(story->second.chapterId);
}

}  // namespace kav::Utility
