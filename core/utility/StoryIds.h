#pragma once

#include <string>
#include <string_view>

namespace kav {
struct PlayerBean;
struct StoryState;
}

namespace kav::Utility {

// The onboarding story: played first, and never one of the player record's stories.
inline constexpr const char* ONBOARDING_STORY_ID = "STORY_X_0";

// Story ids read "STORY_<kind>_<number>". The kind in lower case; empty for an id without "_".
std::string storyKind(std::string_view storyId);
// The kind analytics report for a story: that of the story it continues, when it names one, else its own.
std::string storyType(const StoryState& story);
// The story's number, its third part; 0 when it has none.
int storyNumber(std::string_view storyId);
// The onboarding chapter's archive is named after its link: the link's last part, cut before its first ".".
std::string onboardingFileName(std::string_view link);
// The current story and its chapter as analytics name them ("episodes"); empty without a current story or its
// state.
std::string episodesText(const PlayerBean& player);

}  // namespace kav::Utility
