/*
 * Plays the bakery chapter against the local backend and checks that paid choices, gifts and a
 * typed name end up the same in the player's record, on the screen and on the server. The first
 * test goes from the opening line to the finished chapter, following the gem balance step by step.
 * The second starts from stored preferences, as if play had stopped before the name was confirmed.
 * Replies are waited for before a balance is compared, since the charge follows the backend's
 * answer.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "story/StoryFixture.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct ChapterChoicesTest : StoryFixture, ::testing::Test {
    // The assertion leaves this helper and not the calling test, so a missed tap is reported with
    // the part's name and the test runs on.
    void pick(const char* part) {
        ASSERT_EQ(driver.tap(at(part)), TapResult::Tapped) << part;
        settle();
    }
    std::int64_t backendGems() {
        const auto record = server().playerRecord(game().currentPlayer.id);
        // A function that returns a value can't use the fatal assertion, so a missing record is
        // reported here and -1, which no balance should equal, is returned.
        EXPECT_TRUE(record);
        return record ? gemsOf(*record) : -1;
    }
    static std::int64_t gemsOf(const Json& record);
};

// The backend keeps currencies by code; "GM" are the gems.
std::int64_t ChapterChoicesTest::gemsOf(const Json& record) {
    // Searches depth first, so the gems are found however deeply the record nests them. A balance
    // of 0 is a valid find, which is why -1 stands for nothing found and the nested result is
    // tested with >= 0.
    for (const auto& [key, value] : record.items()) {
        if (key == "GM" && value.is_number_integer()) return value.get<std::int64_t>();
        if (value.is_object())
            if (const std::int64_t found = gemsOf(value); found >= 0) return found;
    }
    return -1;
}

// The bakery's first chapter: a paid face, a gift, a name and an outfit, over loopback to the chapter's end.
TEST_F(ChapterChoicesTest, APaidFaceAGiftAndANameReachTheBackendAndTheBalancesAgree) {
    openLibraryChapter("STORY_C_BAKERY");
    // Set right after opening, because the story has to exist first and no paid choice may be made
    // before the draw is fixed.
    story()->drawPercent = [] { return 100; };  // no chance rewards, so the sums are the choices' own
    const int gemsAtStart = game().currentPlayer.gems;

    // The target is a node name and a line index within it, here the line where the first choice
    // is offered.
    ASSERT_TRUE(tapUntil("start", 1));
    chooseOption();
    ASSERT_TRUE(tapUntil("letter", 3));
    ASSERT_TRUE(driver.visible(at("NameCustomization")));
    ASSERT_EQ(driver.tap(at("NameCustomization/NameField")), TapResult::Tapped);
    ASSERT_TRUE(driver.type("Robin"));
    pick("NameCustomization/Validate");
    ASSERT_EQ(story()->currentNodeName, "shop");

    ASSERT_TRUE(tapUntil("shop", 5));
    pick("Center/NextLineButton");
    // Moves on from the face shown first to the paid one, which is confirmed with the gem button
    // and not the plain one.
    pick("CharacterCustomization/Next");
    chooseOption("TextPanel/GemsValidate");
    replied();
    EXPECT_EQ(game().currentPlayer.gems, gemsAtStart - 8) << "the paid face, charged once its choice was kept";
    // A paid choice may earn a chance reward: its bursts play before the story goes on.
    ASSERT_TRUE(driver.framesUntil([this] { return story()->currentNodeName == "kitchen"; }));
    settle();

    ASSERT_TRUE(tapUntil("kitchen", 3));
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible(at("Center/Choices/Choice2")); }));
    // A fresh starting sum, so that the gift is measured by itself: the balance is already 8 lower
    // than at the start.
    const int beforeGift = game().currentPlayer.gems;
    pick("Center/Choices/Choice2");
    replied();
    ASSERT_TRUE(driver.framesUntil([this] { return story()->currentNodeName == "good_bread"; }));
    settle();
    EXPECT_EQ(game().currentPlayer.gems, beforeGift + 5) << "the gift flew in";

    ASSERT_TRUE(tapUntil("good_bread", 4));
    pick("Center/NextLineButton");
    chooseOption();
    replied();
    ASSERT_TRUE(tapUntil("close", 1));
    EXPECT_NE(narration().find("opening tomorrow"), std::string::npos) << "the last words are read: " << narration();
    ASSERT_EQ(driver.tap(at("Center/NextLineButton")), TapResult::Tapped);
    EXPECT_TRUE(driver.framesUntil([this] { return home(); })) << "the chapter finished with the backend's result";
    // The reward popup has to be closed before the balances are compared, as the top bar's number
    // is part of the comparison.
    ASSERT_TRUE(closeRewardPopup()) << "the chapter's rewards fly to the top bar";

    // Three values must meet here: the local player, the backend's record and the text in the top
    // bar.
    EXPECT_EQ(game().currentPlayer.gems, backendGems()) << "the record and the backend agree";
    EXPECT_EQ(driver.text("Game/TopBar/Gems/Value").value_or(""), std::to_string(backendGems()));
    const PlayerBean& player = game().currentPlayer;
    EXPECT_EQ(player.storyCharacterVariations.at("STORY_C_BAKERY").at("playername"), "Robin");
    EXPECT_TRUE(player.storyChoices.at("STORY_C_BAKERY").contains("ch_1_kitchen")) << "the paid face's record key";
    // Chapter 1 was just played, so the stored state has moved on to 2.
    EXPECT_EQ(player.storiesState->at("STORY_C_BAKERY").chapterId, 2) << "the next chapter is offered";
    EXPECT_FALSE(game().currentStoryReward.storiesState) << "the library took the reward";
    EXPECT_FALSE(runtime.preferences().has("storySTORY_C_BAKERY_1")) << "a finished chapter forgets its resume point";
}

// A name kept in the pending record but never confirmed is sent again when a later node starts.
TEST_F(ChapterChoicesTest, AStoredNameNotYetConfirmedIsSentAgain) {
    // All three preferences are stored before the chapter opens, because they are read while it
    // starts.
    Preferences& preferences = runtime.preferences();
    preferences.setString("player_characterSTORY_C_BAKERY",
                          R"(PLAYERCHARACTER+{"PLAYER_CHARACTER":"player_f_01","characterIdChosen":"1"}+)"
                          "ch_1_player_f_01+CHARACTERNAME+Robin+female");
    // The resume point begins with the node's name, so play starts at "shop", after the node where
    // the name was asked for.
    preferences.setString("storySTORY_C_BAKERY_1", "shop+0+0");
    preferences.setString("score storySTORY_C_BAKERY_1", "0_4_0_0_0");
    openLibraryChapter("STORY_C_BAKERY");
    ASSERT_TRUE(driver.framesUntil([&] { return !preferences.has("player_characterSTORY_C_BAKERY"); }))
        << "the record goes once the backend has the name";
    // Exactly one call: the waiting record is sent once and then removed, and not sent again by
    // the frames that follow.
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 1);
    EXPECT_EQ(game().currentPlayer.storyCharacterVariations.at("STORY_C_BAKERY").at("playername"), "Robin");
    // The character choice held in the same pending record reaches the player as well, beside the
    // name.
    EXPECT_EQ(game().currentPlayer.storyCharacterChoices.at("STORY_C_BAKERY").at("PLAYER_CHARACTER"), "player_f_01");
    EXPECT_EQ(story()->currentNodeName, "shop") << "play went on meanwhile";
}

}  // namespace
}  // namespace kav::test
