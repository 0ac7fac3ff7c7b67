#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/MessageManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "support/AdPlayer.h"
#include "platform/ui/Scene.h"

namespace kav::test {

inline constexpr const char* popupPath = "Game/MessagePopup";
inline constexpr const char* titlePath = "Game/MessagePopup/Card/Message/Text";
inline constexpr const char* adRowPath = "Game/MessagePopup/Card/Buttons";
inline constexpr const char* watchAdPath = "Game/MessagePopup/Card/Buttons/WatchAd";
inline constexpr const char* watchAdLabelPath = "Game/MessagePopup/Card/Buttons/WatchAd/Label";

inline MessageReward row(std::string title, ResourceType type, std::int64_t value, bool flying) {
    return {std::move(title), type, RewardValue(std::to_string(value), value, flying)};
}

inline MessageInfo message(MessageCategory category, MessageType type, std::string title,
                           std::vector<MessageReward> rewards = {}) {
    MessageInfo info;
    info.category = category;
    info.type = type;
    info.title = std::move(title);
    info.rewards = std::move(rewards);
    return info;
}

// The game at home with a stand-in ad service and every condition for an ad offer met but the ad's readiness.
struct MessageFixture : GameFixture, ::testing::Test {
    MessageFixture() {
        startGame();
        // A new player plays the tutorial story first; these players are past it.
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        Utility::CHAPTERS_FOR_ADS = -1;
        Utility::LEVEL_FOR_ADS = -1;
    }

    MessageManager& popup() { return *game().messageObject; }
    bool shown() { return driver.visible(popupPath); }
    std::string title() { return driver.text(titlePath).value_or(""); }
    // A finger on the dim backdrop, outside the card, for one frame.
    void tapAnywhere() {
        runtime.scene().events().tap({40, 1880});
        driver.frames(1);
    }
    // Long enough for any layout to finish.
    void waitForLayout() { driver.advance(1.5); }
    // Until the popup's rewards have flown to the top bar and it has gone.
    bool landed() {
        const bool gone = driver.framesUntil([this] { return !shown(); });
        driver.frames(1);  // the queue lets go of the message
        return gone;
    }

    AdPlayer ads{runtime, driver};
};

}  // namespace kav::test
