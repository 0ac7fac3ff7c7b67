#include <string>

#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendProgression = BackendFixture;

// A fresh player who plays every demo chapter in the catalogue's order: the onboarding's card opens level 2 before
// the tutorial points at the investments tab, and level 3 comes within the demo stories.
TEST_F(BackendProgression, TheDemoStoriesTakeAFreshPlayerToLevelThree) {
    const std::string ticket = ticketFor("fresh");
    const Json start = result(ticket, "postCreationService", {{"playerName", "Guest1"}});
    ASSERT_EQ(start["level"], 2);
    int points = start["socialPoints"].get<int>();
    int level = 2;
    for (const char* story : {"STORY_B_LIGHTHOUSE", "STORY_C_BAKERY"}) {
        for (int chapter = 1; chapter <= 2; ++chapter) {
            ASSERT_EQ(result(ticket, "unlockChapter", {{"currentStoryId", story}})["status"], "succeeded");
            const Json reward = result(ticket, "getStoryResult", {{"currentStoryId", story}});
            const Json& card = reward["card"];
            ASSERT_TRUE(card.contains("cardInfo")) << story << chapter;
            points += card["socialPointsReward"].get<int>();
            const int levelAfter = reward["level"].get<int>();
            EXPECT_EQ(card.contains("levelup"), levelAfter > level) << story << chapter;
            level = levelAfter;
            const Json player = result(ticket, "getPlayer");
            EXPECT_EQ(player["socialPoints"], points);
            EXPECT_EQ(player["level"], level);
        }
    }
    EXPECT_EQ(level, 3);
}

// With the switch on, new players' records say their chapter rewards come through the story chest, and the chapter
// result holds what the chest shows.
TEST_F(BackendProgression, TheStoryChestSwitchMarksNewPlayers) {
    const std::string before = ticketFor("before");
    server->setStoryRewardsByChest(true);
    const std::string after = ticketFor("after");
    EXPECT_EQ(result(before, "getPlayer")["getStoryRewardsByChest"], false);
    EXPECT_EQ(result(after, "getPlayer")["getStoryRewardsByChest"], true);
    const Json reward = result(after, "getStoryResult", {{"currentStoryId", "STORY_B_LIGHTHOUSE"}});
    for (const char* shown : {"cash", "gems", "tickets", "chaptersCompleted"}) EXPECT_TRUE(reward[shown].is_number());
    EXPECT_TRUE(reward["card"]["cardInfo"].contains("cardIndex"));
}

}  // namespace
}  // namespace kav::test
