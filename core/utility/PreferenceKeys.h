/*
 * Gives shared names to the texts under which values are kept in the preferences. The text, not
 * the constant's name, is what ties a build to values already on a device: change a text and the
 * old value stays behind under the old key, reading as absent. Some constants are whole keys,
 * while those of the story player are prefixes to be completed with an id.
 */
#pragma once

namespace kav::Utility {

// Preference keys that several parts of the game share.
inline constexpr const char* TUTORIAL_ON_GOING = "TutorialOngoing";
inline constexpr const char* FIRST_STORY_ID = "FIRST_STORY_ID";
inline constexpr const char* ACHIEVEMENT_CARD_ONBOARDING = "ACHIEVEMENT_CARD_ONBOARDING";
inline constexpr const char* LEADERBOARD_UNLOCKED = "LEADERBOARD_UNLOCKED";
inline constexpr const char* PERMISSION_CHANGED = "PERMISSION_CHANGED";
inline constexpr const char* ON_BOARDING_STEP = "ON_BOARDING_STEP";
// Holds JSON text mapping story ids to 1. checkNewStoriesContent takes an empty text here as
// nothing to move and returns early.
inline constexpr const char* FINISHED_CONTENT_STORIES = "FINISHED_CONTENT_STORIES";
// Three functions add to or remove from this map, and each reads it afresh before storing it
// whole.
inline constexpr const char* NEW_CONTENT_STORIES = "NEW_CONTENT_STORIES";
// markNewStories only adds ids here, which keeps a cleared badge from coming back for a story
// already met.
inline constexpr const char* MET_STORIES = "MET_STORIES";
inline constexpr const char* PREM_CHOICES_COUNT = "PREM_CHOICES_COUNT";
inline constexpr const char* SHOW_RATING = "SHOW_RATING";
inline constexpr const char* MAKE_PLAYER_INTERNAL_DATA_PUBLIC = "MAKE_PLAYER_INTERNAL_DATA_PUBLIC";
inline constexpr const char* SHARED_STORY_NAME_NOT_CHOSEN = "SHARED_STORY_NAME_NOT_CHOSEN";
inline constexpr const char* CHANGE_NAME_DONE = "CHANGE_NAME_DONE";

// The player's account on this device.
inline constexpr const char* PLAYER_ID = "PLAYER_ID";
// LoginIdFile backs up PLAYER_ID alone; reconcile does not restore this key.
inline constexpr const char* PLAYFAB_ID = "PLAYFAB_ID";
inline constexpr const char* INSTALL_TIMESTAMP = "INSTALL_TIMESTAMP";
// The text differs from the constant's name here and in many keys below, so neither can be worked
// out from the other.
inline constexpr const char* LOGIN_WITH_GOOGLE = "loginWithGoogle";
inline constexpr const char* RETRIEVE_PLAYER_WITH_GOOGLE = "retrievePlayerWithGoogle";
inline constexpr const char* RETRIEVE_PLAYER_WITH_GAME_CENTER = "retrievePlayerWithGameCenter";
inline constexpr const char* EXISTING_ACCOUNT_ALREADY_CHECKED = "existingAccountAlreadyChecked";
inline constexpr const char* HAS_ANOTHER_LINKED_ACCOUNT = "hasAnotherLinkedAccount";

// Settings and split tests.
inline constexpr const char* MUSIC_ON = "MUSIC_ON";
inline constexpr const char* SFX_ON = "SFX_ON";
inline constexpr const char* NOTIFS_ON = "NOTIFS_ON";
inline constexpr const char* SHOW_ADS_AB_TEST = "showAdsABTest";
inline constexpr const char* LAST_PROGRESSION_EVENT = "lastProgressionEvent";

// Badges and offers the footer and the top bar show.
inline constexpr const char* GOAL_NOTIFICATION = "goalNotification";
inline constexpr const char* STOCK_MARKET_OPTION_UNLOCKED = "stockMarketOptionUnlocked";
inline constexpr const char* REAL_ESTATE_OPTION_UNLOCKED = "realEstateOptionUnlocked";
inline constexpr const char* CRYPTO_COLLECTION_TIMESTAMP = "cryptoCollectionTimestamp";
inline constexpr const char* FEATURED_PACK_UNSEEN = "featuredpackUnseen";
inline constexpr const char* STARTER_PACK_UNSEEN = "starterpackUnseen";
inline constexpr const char* NEXT_CHAPTER_POP_OPEN_DELAYED = "nextChapterPopOpenDelayed";

// The story player's choices and places, one key per story (or node): the prefix, then the story id.
inline constexpr const char* PLAYER_CHARACTER_CHOICES = "playerCharacterChoices";
// Shares its opening letters with the key above, so a search by a shorter common prefix would
// match both.
inline constexpr const char* PLAYER_CHARACTER_ID_PREFIX = "playerCharacterId";
inline constexpr const char* PLAYER_CHARACTER_PREFIX = "player_character";
inline constexpr const char* CHARACTER_NODE_PREFIX = "characternode_story";
inline constexpr const char* STORY_PREFIX = "story";
inline constexpr const char* COUNTER_PREFIX = "counter";
// The underscore belongs to the prefix: id 7 gives "blocType_7", while STORY_PREFIX gives
// "story7".
inline constexpr const char* BLOC_TYPE_PREFIX = "blocType_";

// When each chapter folder was last opened (see ChapterOpenTimes).
inline constexpr const char* CHAPTERS_LAST_OPEN = "chaptersLastOpen";

}  // namespace kav::Utility
