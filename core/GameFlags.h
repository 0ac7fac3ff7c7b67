#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FlagKey.h"
#include "platform/data/Json.h"
#include "platform/data/TextMap.h"

namespace kav {

struct LoyaltyRewardBean;
struct LoyaltyRewardData;

// The generic flags the game's panels hand to one another: deferred work and one-shot state. A flag is on when
// present, whatever its value.

// Start-up: a purchase to replay once the first screen stands, and the crash reporter's user id.
inline constexpr FlagKey<std::function<void()>> PURCHASE_ACTION{"purchaseAction"};
inline constexpr FlagKey<std::string> PLAYFAB_USER_ID{"playfabUserId"};
inline constexpr FlagKey<int> FIREBASE_INITIALIZED{"firebaseInitialized"};
inline constexpr FlagKey<std::string> PLAYFAB_ID_FROM_GOOGLE{"playfabIdFromGoogle"};
inline constexpr FlagKey<bool> FROM_THIS_LIFE{"fromThisLife"};

// Deep links, for the library to act on once.
inline constexpr FlagKey<int> OPEN_CURRENT{"openCurrent"};
inline constexpr FlagKey<int> OPEN_FEATURED{"openFeatured"};
inline constexpr FlagKey<std::string> OPEN_STORY{"openStory"};
inline constexpr FlagKey<int> PUSH_NOTIFICATION_REWARD{"pushNotificationReward"};
inline constexpr FlagKey<Json> CRYPTO_DATA{"cryptoData"};
inline constexpr FlagKey<Json> STOCKS_DATA{"stocksData"};

// The settings panel: a platform account that belongs to another player, to load at the next start.
inline constexpr FlagKey<int> EXISTING_ACCOUNT_GOOGLE{"existingAccountGoogle"};
inline constexpr FlagKey<int> EXISTING_ACCOUNT_GAME_CENTER{"existingAccountGameCenter"};

// Navigation between the panels.
inline constexpr FlagKey<bool> FROM_STORY{"fromStory"};
inline constexpr FlagKey<int> STORE_POSITION{"storePosition"};
inline constexpr FlagKey<int> SHOW_OFFERWALL_PANELS{"showOfferwallPanels"};
inline constexpr FlagKey<std::string> ACTION_QUEUE{"actionQueue"};

// What the library shows when it opens.
inline constexpr FlagKey<bool> CHEST_READY{"chestReady"};
inline constexpr FlagKey<bool> SHOW_INVEST_ARROW{"showInvestArrow"};
inline constexpr FlagKey<bool> TUTORIAL_FINISHED{"tutorial_finished"};
inline constexpr FlagKey<bool> NEXT_CHAPTER_POPUP{"nextChapterPopup"};
inline constexpr FlagKey<int> NEXT_CHAPTER_POP_OPEN{"nextChapterPopOpen"};
inline constexpr FlagKey<int> LEVELUP_ANIMATION{"levelupAnimation"};

// What a rewarded card's level-up unlocked, for the chest and level-up screens to act on when they close.
inline constexpr FlagKey<int> NEW_CARDS_UNLOCKED{"newCardsUnlocked"};
inline constexpr FlagKey<TextMap> LEVELUP_DATA{"levelupData"};

// The loyalty chest and what it shows when it closes.
inline constexpr FlagKey<bool> LOYALTY{"loyalty"};
inline constexpr FlagKey<std::vector<LoyaltyRewardBean>> LOYALTY_REWARD_LIST{"loyaltyRewardList"};
inline constexpr FlagKey<LoyaltyRewardData> LOYALTY_REWARD{"loyaltyReward"};
inline constexpr FlagKey<int> LOYALTY_PROGRESS{"progress"};
inline constexpr FlagKey<int> NEXT_LOYALTY_REWARD{"nextLoyaltyReward"};
inline constexpr FlagKey<bool> DELAYED_REAL_ESTATE_INFO{"delayedRealEstateInfo"};
inline constexpr FlagKey<bool> DELAYED_OFFERWALL_REWARDS{"delayedOfferwallRewards"};
inline constexpr FlagKey<std::int64_t> STARTER_PACK_POP{"starterPackPop"};
inline constexpr FlagKey<std::int64_t> FEATURED_PACK_POP{"featuredPackPop"};

// The card catalogue's refresh, held back until the level-up panel closes.
inline constexpr FlagKey<std::function<void()>> INIT_CARDS{"initCards"};

// The story player: ads, the chest-rewards split test and a chapter's spending.
inline constexpr FlagKey<std::string> AD_UNIT{"ad_unit"};
inline constexpr FlagKey<std::string> AD_PLACEMENT{"ad_placement"};
inline constexpr FlagKey<bool> SPLIT_TEST_REWARDS{"SPLIT_TEST_REWARDS"};
inline constexpr FlagKey<bool> DTD_EPISODE_SPEND_GEMS{"dtdEpisodeSpendGems"};
inline constexpr FlagKey<bool> DTD_EPISODE_SPEND_TICKETS{"dtdEpisodeSpendTickets"};

}  // namespace kav
