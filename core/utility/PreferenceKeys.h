#pragma once

namespace kav::Utility {

// Preference keys that several parts of the game share.
inline constexpr const char* TUTORIAL_ON_GOING = "TutorialOngoing";
inline constexpr const char* FIRST_STORY_ID = "FIRST_STORY_ID";
inline constexpr const char* TUTORIAL_REQUIRES_TICKET = "TUTORIAL_REQUIRES_TICKET";
inline constexpr const char* ACHIEVEMENT_CARD_ONBOARDING = "ACHIEVEMENT_CARD_ONBOARDING";
inline constexpr const char* LEADERBOARD_UNLOCKED = "LEADERBOARD_UNLOCKED";
inline constexpr const char* PERMISSION_CHANGED = "PERMISSION_CHANGED";
inline constexpr const char* ON_BOARDING_STEP = "ON_BOARDING_STEP";
inline constexpr const char* FINISHED_CONTENT_STORIES = "FINISHED_CONTENT_STORIES";
inline constexpr const char* NEW_CONTENT_STORIES = "NEW_CONTENT_STORIES";
inline constexpr const char* MET_STORIES = "MET_STORIES";
inline constexpr const char* PREM_CHOICES_COUNT = "PREM_CHOICES_COUNT";
inline constexpr const char* SHOW_RATING = "SHOW_RATING";
inline constexpr const char* MAKE_PLAYER_INTERNAL_DATA_PUBLIC = "MAKE_PLAYER_INTERNAL_DATA_PUBLIC";
inline constexpr const char* SHARED_STORY_NAME_NOT_CHOSEN = "SHARED_STORY_NAME_NOT_CHOSEN";
inline constexpr const char* CHANGE_NAME_DONE = "CHANGE_NAME_DONE";

}  // namespace kav::Utility
