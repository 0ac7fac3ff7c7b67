/*
 * Maps sound effect ids to their written names and builds file names from them.
 */
#include "core/sound/SFXList.h"

#include <array>

namespace kav {
namespace {

// The position is the enum value, so a new id needs its name at the same place here. One name too
// many does not compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, kSFXCount> kNames = {
    "CHOOSE",
    "VALIDATE",
    "SWIPE",
    "DELETE",
    "NOTIFICATION_CONVERSATION",
    "SELECT_BOX",
    "SCENARIO_NEGATIVE",
    "SCENARIO_POSITIVE",
    "GIFT_MOOD_HAPPY",
    "GIFT_MOOD_FROWN",
    "GIFT_MOOD_NORMAL",
    "SCENARIO_SUCCESS",
    "SCENARIO_FAIL",
    "TIMER",
    "TIMER_RED",
    "DATE_CUT",
    "NEW_CARD",
    "RECAP_APPEAR",
    "RECAP_APPEAR_GOAL",
    "REWARD_OTHERS_TO_HUD",
    "REWARD_COINS_TO_HUD",
    "REWARD_TO_BOX",
    "REWARD_ARRIVE",
    "ACTIVITY_POP",
    "CARD_UPGRADE",
    "BUY",
    "LEVELUP",
    "LOADING_TRANSITION_IN",
    "LOADING_TRANSITION_OUT",
    "LOADING_TRANSITION_REG",
    "PROMOTION_SEASON",
    "JAUGE_FULL",
    "NUMBER_INCREASING",
    "CHEERS",
    "ACHIEVEMENT",
    "BONUS_WIN",
    "BUTTON",
    "COINS",
    "COLLECT",
    "DEFEAT_2",
    "DEFEAT",
    "DING",
    "ERROR",
    "GAME_BOMB",
    "GAME_BUTTON",
    "GAME_DEBRIS_CRASH",
    "GAME_JUMP",
    "HINT",
    "NOTIFICATION_2",
    "NOTIFICATION",
    "POSITIVE_FINAL_2",
    "POSITIVE_FINAL_LONG",
    "POSITIVE_FINAL",
    "SCORES",
    "STAR",
    "TAP",
    "WATER_POP",
    "CASH_REWARD",
    "GEMS_REWARD",
};

}  // namespace

// at() throws std::out_of_range for a number cast to SFXList that lies outside the table.
std::string_view sfxName(SFXList id) { return kNames.at(static_cast<std::size_t>(id)); }

// The variant is appended unchecked: NOTIFICATION with variant 2 gives "NOTIFICATION_2.wav",
// NOTIFICATION_2 with variant 1 "NOTIFICATION_2_1.wav".
std::string sfxFileName(SFXList id, int variant) {
    return std::string(sfxName(id)) + "_" + std::to_string(variant) + ".wav";
}

}  // namespace kav
