/*
 * Reads card rewards from JSON and checks what is kept, what is refused and what needs the
 * level-up mark, then checks how a card's index is turned into a picture's. readCardReward()
 * returns a reward for bad input too; whether it holds a card is told by its optional card field.
 */
#include "core/player/CardReward.h"

#include <gtest/gtest.h>

#include "core/player/CardsDataStorage.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

TEST(CardRewardTest, ReadsTheObjectOrItsText) {
    const std::string text = R"({"cardInfo": {"itemName": "Watch", "maxNumber": 12, "cardIndex": 2},
                                 "socialPointsReward": "40"})";
    // The same reward once as an object and once as a JSON string holding its text; both must read
    // alike, including points given as "40".
    for (const Json& form : {Json::parse(text), Json(text)}) {
        const CardReward reward = readCardReward(form);
        ASSERT_TRUE(reward.card) << form;
        EXPECT_EQ(reward.card->itemName, "Watch");
        EXPECT_EQ(reward.card->maxNumber, 12);
        EXPECT_EQ(reward.card->cardIndex, 2);
        EXPECT_EQ(reward.socialPoints, 40);
        EXPECT_FALSE(reward.unlockedCardList);
        EXPECT_FALSE(reward.levelupData);
    }
}

TEST(CardRewardTest, AnythingButACardObjectIsNoCard) {
    test::LogCapture log;
    // The last two carry 40 points beside a missing or broken card: without a card the points are
    // dropped too.
    const Json cases[] = {Json(), Json("{not json"), Json("12"), Json(12), Json::array(),
                          Json::parse(R"({"socialPointsReward": 40})"),
                          Json::parse(R"({"cardInfo": "{broken", "socialPointsReward": 40})")};
    for (const Json& object : cases) {
        const CardReward reward = readCardReward(object);
        EXPECT_FALSE(reward.card) << object;
        EXPECT_EQ(reward.socialPoints, 0) << object;
    }
}

TEST(CardRewardTest, TheLevelUpsUnlocksAreReadOnlyWithLevelup) {
    Json object = Json::parse(R"({"cardInfo": {"itemName": "Watch"}, "socialPointsReward": 40,
                                  "unlockedCardList": {"Yacht": {"type": "Good"}},
                                  "levelupData": {"unlockStarterPack": "1"}})");
    EXPECT_FALSE(readCardReward(object).unlockedCardList);
    EXPECT_FALSE(readCardReward(object).levelupData);

    // The same object with only this key added: the unlocks now come through.
    object["levelup"] = true;
    const CardReward reward = readCardReward(object);
    ASSERT_TRUE(reward.unlockedCardList);
    EXPECT_TRUE(reward.unlockedCardList->contains("Yacht"));
    ASSERT_TRUE(reward.levelupData);
    EXPECT_EQ(reward.levelupData->at("unlockStarterPack"), "1");
}

TEST(CardsDataStorageTest, AnIndexOutsideTheTableShowsTheFirstPictureOrNoneWhenEmpty) {
    CardsDataStorage storage;
    EXPECT_EQ(storage.pictureIndex(0), std::nullopt);
    storage.cardelements.resize(3);
    // Three elements allow 0 to 2; 3, 40 and -1 fall back to picture 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {2, 2}, {3, 0}, {40, 0}, {-1, 0}};
    for (const auto& [index, shown] : cases) EXPECT_EQ(storage.pictureIndex(index), shown) << index;
}

}  // namespace
}  // namespace kav
