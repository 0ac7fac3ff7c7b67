#pragma once

#include <string>
#include <string_view>

namespace kav {

// The sound effects the sound manager plays by id: the position in its list of effect containers.
enum class SFXList {
    CHOOSE,
    VALIDATE,
    SWIPE,
    DELETE,
    NOTIFICATION_CONVERSATION,
    SELECT_BOX,
    SCENARIO_NEGATIVE,
    SCENARIO_POSITIVE,
    GIFT_MOOD_HAPPY,
    GIFT_MOOD_FROWN,
    GIFT_MOOD_NORMAL,
    SCENARIO_SUCCESS,
    SCENARIO_FAIL,
    TIMER,
    TIMER_RED,
    DATE_CUT,
    NEW_CARD,
    RECAP_APPEAR,
    RECAP_APPEAR_GOAL,
    REWARD_OTHERS_TO_HUD,
    REWARD_COINS_TO_HUD,
    REWARD_TO_BOX,
    REWARD_ARRIVE,
    ACTIVITY_POP,
    CARD_UPGRADE,
    BUY,
    LEVELUP,
    LOADING_TRANSITION_IN,
    LOADING_TRANSITION_OUT,
    LOADING_TRANSITION_REG,
    PROMOTION_SEASON,
    JAUGE_FULL,
    NUMBER_INCREASING,
    CHEERS,
    ACHIEVEMENT,
    BONUS_WIN,
    BUTTON,
    COINS,
    COLLECT,
    DEFEAT_2,
    DEFEAT,
    DING,
    ERROR,
    GAME_BOMB,
    GAME_BUTTON,
    GAME_DEBRIS_CRASH,
    GAME_JUMP,
    HINT,
    NOTIFICATION_2,
    NOTIFICATION,
    POSITIVE_FINAL_2,
    POSITIVE_FINAL_LONG,
    POSITIVE_FINAL,
    SCORES,
    STAR,
    TAP,
    WATER_POP,
    CASH_REWARD,
    GEMS_REWARD,
};

inline constexpr int kSFXCount = static_cast<int>(SFXList::GEMS_REWARD) + 1;

// The id as it is written ("CHOOSE").
std::string_view sfxName(SFXList id);
// The file of one variant of an effect (1 for the first) in the folder of effects: "CHOOSE_1.wav".
std::string sfxFileName(SFXList id, int variant);

}  // namespace kav
