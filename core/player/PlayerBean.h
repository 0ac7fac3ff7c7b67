#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/player/ChoiceRewardCounter.h"
#include "core/player/MiniGameRecords.h"
#include "core/player/OfferRecords.h"
#include "core/player/StoryState.h"
#include "platform/data/Json.h"
#include "platform/data/TextMap.h"

namespace kav {

// The client's copy of the player's backend record. The backend owns it; the client shows it and replaces it
// with what each result carries. Optional members are the ones whose absence the game tells apart.
struct PlayerBean {
    std::int32_t tickets = 0;
    std::int64_t cash = 0;
    std::int32_t gems = 0;
    std::int32_t socialPoints = 0;
    std::int32_t level = 0;
    std::map<std::string, TextMap> storyChoices;
    TextMap characterNames;
    std::map<std::string, TextMap> storyCharacterVariations;
    std::map<std::string, TextMap> storyCharacterChoices;
    std::optional<StoryStates> storiesState;
    std::optional<std::string> currentStoryId;
    CryptoInfo cryptoInfo;
    RealEstateInfo realEstateInfo;
    SP500Info sp500Info;
    std::optional<InstantTradingInfo> instantTradingInfo;
    std::string displayName;
    std::string id;
    std::optional<StarterPackInfo> starterPackInfo;
    std::string playerSex;
    Json extraData = Json::object();
    FeaturedPackInfo featuredPackInfo;
    std::vector<CoverFeaturedStoryInfo> storiesFeaturedCover;
    std::int32_t dailyAdReward = 0;
    std::string restorableId;
    std::map<std::string, ChoiceRewardCounter> choiceRewardCounterMap;
    std::int64_t dailyIncome = 0;
    std::optional<UpliftInfo> upliftInfo;
    std::int32_t chaptersCompleted = 0;
    bool getStoryRewardsByChest = false;
    bool displayNameChosen = false;
    TextMap userIdentities;
    std::string storyOnBoardingLink;
};

// The player's state of a story; nullptr when there is none.
inline const StoryState* stateOf(const PlayerBean& player, const std::string& storyId) {
    if (!player.storiesState) return nullptr;
    const auto state = player.storiesState->find(storyId);
    return state == player.storiesState->end() ? nullptr : &state->second;
}

}  // namespace kav
