#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kav::Utility {

// The game-wide tuning values and backend call state. They live for the process: each game start begins from
// these defaults; title data "config" and the player result's "configurationValues" replace some of them.
struct TuningValues {
    std::int32_t TICKET_MAX_VALUE = 3;
    std::int32_t TICKET_MAX_TIME_VALUE = 10800;  // seconds to recharge one ticket
    float TIMEOUT_SERVER = 30.0f;                // seconds the cloud-script watchdog waits
    float TIMEOUT_DOWNLOAD = 15.0f;              // stall limit of the download watcher
    bool TIMEOUT_ERROR = false;
    bool PLAYFAB_SERVERCALLS_TRACKING = false;
    std::int32_t CHAPTERS_FOR_ADS = -1;  // -1: no chapter condition
    std::int32_t LEVEL_FOR_ADS = -1;     // -1: no level condition
    bool GOOGLE_SIGNIN_ENABLED = true;
    std::int64_t DELETE_CONTENT_TIMEOUT = 2592000000;  // milliseconds (30 days)
    std::int32_t DIAMONDS_AD_REWARD = 1;
    std::int32_t APP_REVIEWED = 0;
    std::int32_t MINIMUM_COUNTER_REVIEW = 3;
    std::int32_t MAXIMUM_COUNTER_REVIEW = 9;
    std::int32_t LEADERBOARD_LEVEL_UNLOCK = 3;
    std::int32_t DEFAULT_GEMS_PRICE = -1;  // below 1: every choice keeps its own price
    std::string STORE_WEB_HOST = "https://play.google.com";  // where the store's app pages are
    // What came with the notification that opened the app; absent until the first entry is added.
    std::optional<std::map<std::string, std::string>> notificationData;
};

TuningValues& tuningValues();
// Back to the defaults above, as at the start of the process.
void restoreDefaults();

// Read and written by name everywhere, so each value also has its own name.
inline std::int32_t& TICKET_MAX_VALUE = tuningValues().TICKET_MAX_VALUE;
inline std::int32_t& TICKET_MAX_TIME_VALUE = tuningValues().TICKET_MAX_TIME_VALUE;
inline float& TIMEOUT_SERVER = tuningValues().TIMEOUT_SERVER;
inline float& TIMEOUT_DOWNLOAD = tuningValues().TIMEOUT_DOWNLOAD;
inline bool& TIMEOUT_ERROR = tuningValues().TIMEOUT_ERROR;
inline bool& PLAYFAB_SERVERCALLS_TRACKING = tuningValues().PLAYFAB_SERVERCALLS_TRACKING;
inline std::int32_t& CHAPTERS_FOR_ADS = tuningValues().CHAPTERS_FOR_ADS;
inline std::int32_t& LEVEL_FOR_ADS = tuningValues().LEVEL_FOR_ADS;
inline bool& GOOGLE_SIGNIN_ENABLED = tuningValues().GOOGLE_SIGNIN_ENABLED;
inline std::int64_t& DELETE_CONTENT_TIMEOUT = tuningValues().DELETE_CONTENT_TIMEOUT;
inline std::int32_t& DIAMONDS_AD_REWARD = tuningValues().DIAMONDS_AD_REWARD;
inline std::int32_t& APP_REVIEWED = tuningValues().APP_REVIEWED;
inline std::int32_t& MINIMUM_COUNTER_REVIEW = tuningValues().MINIMUM_COUNTER_REVIEW;
inline std::int32_t& MAXIMUM_COUNTER_REVIEW = tuningValues().MAXIMUM_COUNTER_REVIEW;
inline std::int32_t& LEADERBOARD_LEVEL_UNLOCK = tuningValues().LEADERBOARD_LEVEL_UNLOCK;
inline std::int32_t& DEFAULT_GEMS_PRICE = tuningValues().DEFAULT_GEMS_PRICE;
inline std::string& STORE_WEB_HOST = tuningValues().STORE_WEB_HOST;
inline std::optional<std::map<std::string, std::string>>& notificationData = tuningValues().notificationData;

// Seconds in the background after which a return to the foreground reloads the game.
constexpr int INACTIVITY_DELAY = 600;

// Goal kinds and states as the backend spells them.
inline constexpr const char* GOAL_TYPE_TRADING = "trading";
inline constexpr const char* GOAL_TYPE_INSTANT_TRADING = "instantTrading";
inline constexpr const char* GOAL_TYPE_MINING = "mining";
inline constexpr const char* GOAL_TYPE_CARD = "card";
inline constexpr const char* GOAL_TYPE_REAL_ESTATE = "realEstate";
inline constexpr const char* GOAL_TYPE_CHAPTER = "chapter";
inline constexpr const char* GOAL_ACHIEVED = "achieved";
inline constexpr const char* GOAL_COLLECTED = "collected";
inline constexpr const char* GOAL_NOT_STARTED = "not started";
inline constexpr const char* GOAL_ON_GOING = "on going";

}  // namespace kav::Utility
