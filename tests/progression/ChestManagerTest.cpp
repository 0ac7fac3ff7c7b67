/*
 * Steps through the tap-driven chest popup and checks which container shows after each tap and
 * when the reward is credited. open() builds a new popup under the game's node and fills it, and
 * tap() advances it by one step and turns the result into a short string. Each case is a full
 * sequence of those strings, ending in "gone".
 */
#include "progression/ChestManager.h"

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "progression/RewardPictures.h"

namespace kav::test {
namespace {

struct ChestManagerTest : GameFixture, ::testing::Test {
    ChestManagerTest() {
        startGame();
        game().currentPlayer.cash = 1000;
        game().currentPlayer.gems = 10;
    }

    ChestManager& open(std::int32_t cash, std::int32_t gems, std::optional<CardInfo> card) {
        Node& popup = buildChestPopup(game().node(), game(), pictures);
        auto& chest = *popup.get<ChestManager>();
        // init() has to come before the first frame and the first tap, since it supplies the
        // rewards that the taps walk through.
        chest.init(cash, gems, 0, std::move(card));
        driver.frames(1);
        return chest;
    }

    // Taps the popup and says what shows after the tap: "gone" or the reward containers shown.
    std::string tap() {
        if (driver.find("Game/ChestPopup") == nullptr) return "gone";
        driver.tap("Game/ChestPopup");
        driver.frames(1);
        if (driver.find("Game/ChestPopup") == nullptr) return "gone";
        std::string shown;
        // The visible parts are joined in this fixed order. A reward left showing beside the next
        // one would give a string such as "Cash Gems" and fail the comparison.
        for (const char* part : {"ChestOpened", "Cash", "Gems", "Tickets", "Card"})
            if (driver.visible(std::string("Game/ChestPopup/") + part)) shown += std::string(shown.empty() ? "" : " ") + part;
        return shown;
    }

    RewardPictures pictures;
};

TEST_F(ChestManagerTest, EachTapShowsTheNextRewardAndCreditsTheOneBefore) {
    struct Case {
        std::int32_t cash, gems;
        bool card;
        std::vector<std::string> taps;
        std::int64_t cashAfter;
        std::int32_t gemsAfter;
    };
    // Rewards of zero get no step. With 0 cash, 20 gems and a card, the taps give the opened
    // chest, the gems, the card and then the close, and the gems go from 10 to 30.
    const Case cases[] = {
        {0, 0, false, {"ChestOpened", "gone"}, 1000, 10},
        {500, 0, false, {"ChestOpened", "Cash", "gone"}, 1500, 10},
        {0, 20, true, {"ChestOpened", "Gems", "Card", "gone"}, 1000, 30},
    };
    for (const Case& c : cases) {
        // The balances are reset because the credits of one case would otherwise carry over into
        // the next.
        game().currentPlayer.cash = 1000;
        game().currentPlayer.gems = 10;
        CardInfo card;
        card.itemName = "Steel Watch";
        card.lvlToUnlock = 1;
        open(c.cash, c.gems, c.card ? std::optional(card) : std::nullopt);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            seen.push_back(tap());
            if (seen.back() == "Card") {
                EXPECT_EQ(game().currentPlayer.gems, 30) << "the gems land before the card";
            }
        }
        EXPECT_EQ(seen, c.taps);
        EXPECT_EQ(game().currentPlayer.cash, c.cashAfter);
        EXPECT_EQ(game().currentPlayer.gems, c.gemsAfter);
    }
}

}  // namespace
}  // namespace kav::test
