/*
 * Fills a StoryReward from a chapter result in JSON and checks its numbers, texts, nested records
 * and maps, then checks what is left when fields are absent, null or of the wrong type.
 * readRecord() writes into a reward the caller has made, so a field it does not set keeps its
 * default.
 */
#include "core/player/StoryReward.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace kav {
namespace {

TEST(StoryRewardTest, ReadsTheChapterResult) {
    // Some values come in another type than their field: tickets is the text "2" and ends as a
    // number, hair is the number 3 and ends as text.
    const Json result = Json::parse(R"({
      "gems": 5, "tickets": "2", "cash": 1500, "level": 3, "chaptersCompleted": 7,
      "goalAchievedInfo": "goal", "currentStoryId": "s2", "deleteSharedStoryId": true,
      "card": {"cardInfo": {"itemName": "Car", "type": "Good", "socialPoint": 4, "price": 9000000000},
               "myCard": {"number": 2}, "cardSubType": "gold", "socialPointsReward": 40},
      "storiesState": {"s2": {"storyId": "s2", "chapterId": 1, "chapterData": {"fileName": "c1"}}},
      "storyChoices": {"s1": {"ch_1_a": "1"}},
      "storyCharacterVariations": {"s1": {"name": "Ann"}},
      "storyCharacterChoices": {"s1": {"hair": 3}}
    })");
    StoryReward reward;
    readRecord(result, reward);

    EXPECT_EQ(reward.gems, 5);
    EXPECT_EQ(reward.tickets, 2);
    EXPECT_EQ(reward.cash, 1500);
    EXPECT_EQ(reward.level, 3);
    EXPECT_EQ(reward.chaptersCompleted, 7);
    EXPECT_EQ(reward.goalAchievedInfo, "goal");
    EXPECT_EQ(reward.currentStoryId, "s2");
    EXPECT_TRUE(reward.deleteSharedStoryId);
    ASSERT_TRUE(reward.card);
    ASSERT_TRUE(reward.card->cardInfo);
    EXPECT_EQ(reward.card->cardInfo->itemName, "Car");
    EXPECT_EQ(reward.card->cardInfo->socialPoint, 4);
    // Above 2147483647, so the price needs more than 32 bits.
    EXPECT_EQ(reward.card->cardInfo->price, 9000000000);
    EXPECT_EQ(reward.card->myCard.number, 2);
    EXPECT_EQ(reward.card->cardSubType, "gold");
    EXPECT_EQ(reward.card->socialPointsReward, 40);
    ASSERT_TRUE(reward.storiesState);
    EXPECT_EQ(reward.storiesState->at("s2").chapterId, 1);
    EXPECT_EQ(reward.storiesState->at("s2").chapterData.fileName, "c1");
    EXPECT_EQ(reward.storyChoices.at("s1").at("ch_1_a"), "1");
    EXPECT_EQ(reward.storyCharacterVariations.at("s1").at("name"), "Ann");
    EXPECT_EQ(reward.storyCharacterChoices.at("s1").at("hair"), "3");
    // Not in the result, so it stays empty.
    EXPECT_EQ(reward.oldStoryId, "");
}

TEST(StoryRewardTest, AnEmptyResultLeavesAnEmptyRewardAndAWrongTypeIsLoggedAndSkipped) {
    StoryReward empty;
    readRecord(Json::object(), empty);
    EXPECT_FALSE(empty.card);
    EXPECT_FALSE(empty.storiesState);

    test::LogCapture log;
    StoryReward reward;
    // "many" is no number: gems stays 0 and the error is logged, yet reading goes on to tickets. A
    // null card or storiesState counts as absent.
    readRecord(Json::parse(R"({"gems": "many", "tickets": 4, "card": null, "storiesState": null})"), reward);
    EXPECT_EQ(reward.gems, 0);
    EXPECT_EQ(reward.tickets, 4);
    EXPECT_FALSE(reward.card);
    EXPECT_FALSE(reward.storiesState);
    EXPECT_TRUE(log.contains("StoryReward.gems"));
}

}  // namespace
}  // namespace kav
