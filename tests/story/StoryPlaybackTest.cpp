/*
 * Plays the onboarding chapter as a player would, from the questionnaire through the pickers and
 * the name entry to the exit, and also covers resuming, stepping back and recovering from a lost
 * document. Stored progress is written to the preferences before the chapter opens, because the
 * panel reads its starting node and line from there. Server switches hold back an answer where the
 * order of arrival matters, and the call counts show that nothing is sent twice.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "backend/Switch.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryFixture.h"
#include "story/StoryLineComponent.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct StoryPlaybackTest : StoryFixture, ::testing::Test {};

TEST_F(StoryPlaybackTest, TheOnboardingChapterPlaysFromItsFolderToItsExit) {
    openChapter();
    StorySerializedManager& player = *story();
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    EXPECT_EQ(player.backgroundsMap.size(), 2u);
    EXPECT_EQ(player.charactersMap.count("female"), 1u);
    EXPECT_FALSE(driver.visible(at("ExitButton"))) << "the tutorial cannot be left";

    // Narration over the street, with the chapter's music.
    EXPECT_EQ(player.bgImage->spriteName, "onboarding_street");
    EXPECT_EQ(audio->music().value_or(""), "onboarding_theme.mp3");
    EXPECT_TRUE(driver.visible(at("Center/SystemTextHolder")));
    EXPECT_FALSE(driver.visible(at("Center/TextHolder")));
    EXPECT_TRUE(narration().starts_with("Lantern Row is a street")) << narration();
    // The resume point is stored as soon as the first line shows, before any tap.
    EXPECT_EQ(runtime.preferences().getString("storySTORY_X_0_1"), "start+0+0");

    // Ivy enters with her skin and expression.
    tapStory();
    EXPECT_EQ(speaker(), "IVY");
    EXPECT_TRUE(dialogue().starts_with("Oh! A new face.")) << dialogue();
    ASSERT_NE(character(), nullptr);
    EXPECT_EQ(character()->skins(), std::vector<std::string>{"guide_ivy_guide"});
    EXPECT_EQ(character()->trackAnimation(0), "idle");
    EXPECT_EQ(character()->trackAnimation(1), "smile");
    EXPECT_TRUE(driver.visible(at("Center/TextHolder/BackButton"))) << "line 1 of a node entered at line 0";

    // The player character picker opens by itself; its arrows stop at the ends.
    tapStory();
    EXPECT_TRUE(driver.visible(at("CharacterCustomization")));
    EXPECT_EQ(driver.text(at("CharacterCustomization/TextPanel/Title")), "Nora");
    // The first option has no Previous arrow and the last, Theo, no Next arrow. Stepping back to
    // Nora matters, because the checks below expect her record, player_f_01.
    EXPECT_FALSE(driver.visible(at("CharacterCustomization/Previous")));
    pick("CharacterCustomization", "Next");
    EXPECT_EQ(driver.text(at("CharacterCustomization/TextPanel/Title")), "Theo");
    EXPECT_FALSE(driver.visible(at("CharacterCustomization/Next")));
    pick("CharacterCustomization", "Previous");
    chooseOption();
    EXPECT_EQ(player.playerCharacterId, "player_f");
    EXPECT_EQ(player.playerCharacterChoices().at("PLAYER_CHARACTER"), "player_f_01");
    // Confirming the pick also moves the story to the next node, which is why step becomes 1.
    EXPECT_EQ(player.currentNodeName, "looks");
    EXPECT_EQ(player.step, 1);

    // Face and outfit: each picker opens from a tap.
    EXPECT_FALSE(driver.visible(at("CharacterCustomization")));
    tapStory();
    EXPECT_EQ(driver.text(at("CharacterCustomization/TextPanel/Title")), "Bright eyes");
    chooseOption();
    // The pick is sent to the backend, so the next line can be read only after the loading screen
    // has gone.
    replied();
    EXPECT_EQ(player.currentLineIndex, 1);
    EXPECT_NE(dialogue().find("<i>messy</i>"), std::string::npos) << dialogue();
    tapStory();
    EXPECT_EQ(driver.text(at("CharacterCustomization/TextPanel/Title")), "Denim jacket");
    chooseOption();
    replied();
    EXPECT_EQ(player.pcOutfitPrefix, "PC_OUTFIT-");

    // The name: a bad one is refused with its reason, a good one goes into the text.
    EXPECT_EQ(player.currentNodeName, "name");
    tapStory();
    EXPECT_TRUE(driver.visible(at("NameCustomization")));
    // A single letter is refused and the picker stays open with a message.
    typeName("x");
    pick("NameCustomization", "Validate");
    EXPECT_TRUE(driver.visible(at("NameCustomization")));
    EXPECT_FALSE(driver.text(at("NameCustomization/Message")).value_or("").empty());
    // The field still holds the refused x, so typing ander completes it to xander. The dialogue
    // then shows it with a capital, as Xander.
    typeName("ander");
    pick("NameCustomization", "Validate");
    EXPECT_FALSE(driver.visible(at("NameCustomization")));
    EXPECT_EQ(player.currentNodeName, "premise");
    EXPECT_EQ(player.bgImage->spriteName, "onboarding_doors");
    EXPECT_NE(dialogue().find("Xander"), std::string::npos) << dialogue();

    // A tip is narration with its bold part marked.
    tapStory();
    EXPECT_TRUE(driver.visible(at("Center/SystemTextHolder")));
    EXPECT_NE(narration().find("<b>the people you meet remember it</b>"), std::string::npos) << narration();
    tapStory();
    tapStory();
    // The onboarding's last question tells the backend which stories to begin with.
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible(at("Center/Choices/Choice1")); }));
    ASSERT_EQ(driver.tap(at("Center/Choices/Choice1")), TapResult::Tapped);
    settle();
    EXPECT_NE(narration().find("Ivy turns a brass key"), std::string::npos) << "the last words are read";
    tapStory();
    EXPECT_TRUE(driver.framesUntil([this] { return home(); })) << "the exit leads back to the library";
    // Counts the whole run: although the chapter asks its own question at the end, the call goes
    // out only once.
    EXPECT_EQ(server().callCount("completeFirstPlayerData"), 1);
}

TEST_F(StoryPlaybackTest, AChapterResumesAtItsStoredLineWithItsScore) {
    runtime.preferences().setString("storySTORY_X_0_1", "premise+2+2");
    // The first number is the score, which is checked both in the manager and on screen.
    runtime.preferences().setString("score storySTORY_X_0_1", "5_2_1_0_1");
    openChapter();
    StorySerializedManager& player = *story();
    EXPECT_EQ(player.currentNodeName, "premise");
    EXPECT_EQ(player.currentLineIndex, 2);
    EXPECT_EQ(player.score, 5);
    EXPECT_EQ(player.step, 2);
    EXPECT_EQ(game().currentStoryChapterInfoProgress.choiceGemsNumber, 1);
    EXPECT_EQ(game().currentStoryChapterInfoProgress.choiceSkill, 1);
    EXPECT_EQ(driver.text(at("Score")), "5");
    EXPECT_FLOAT_EQ(player.progressBar->fillAmount, 2.0f / 5.0f) << "two node changes of five";
    EXPECT_EQ(player.bgImage->spriteName, "onboarding_doors") << "the nearest earlier background of the node";
    EXPECT_FALSE(driver.visible(at("Center/TextHolder/BackButton"))) << "never before the line the node was entered at";
}

// The questionnaire's answer brings the stories: the guide and the chapter wait for it, however late it comes, and
// the library after the onboarding opens with those stories and their covers, as a returning player's does.
TEST_F(StoryPlaybackTest, TheLibraryAfterTheOnboardingOpensWithTheAnsweredStoriesAndTheirCovers) {
    // Starts close to the end of the chapter, so that the pickers and the name entry need not be
    // played again.
    runtime.preferences().setString("storySTORY_X_0_1", "premise+3+3");
    // Holds the server's answer until release, so the test decides when the stories arrive.
    // openChapter is not used because it would wait for the chapter straight away.
    server().setSwitch("completeFirstPlayerData", {Switch::Hold{}});
    backend->server().setNewPlayersStory("");
    onANewDevice();
    runtime.scene().build();
    driver.frames(1);
    // Polls until the page's buttons can be reached, since the page is not ready on the first
    // frame.
    ASSERT_TRUE(driver.framesUntil(
        [this] { return driver.reach("Game/MainPanel/WelcomePagePanel/Male") == TapResult::Tapped; }));
    ASSERT_EQ(driver.tap("Game/MainPanel/WelcomePagePanel/Female"), TapResult::Tapped);
    ASSERT_EQ(driver.tap("Game/MainPanel/WelcomePagePanel/Validate"), TapResult::Tapped);
    driver.advance(3.5);  // the page asks once the split test has said how chapters reward
    // The request must have arrived before the absence of the guide means anything; otherwise the
    // checks below could pass simply because nothing had been asked yet.
    ASSERT_TRUE(server().awaitHeld("completeFirstPlayerData", std::chrono::seconds(5)));
    // Gives the guide ample time to appear wrongly while the answer is held.
    driver.advance(3);
    EXPECT_FALSE(driver.visible("Game/OnBoarding")) << "the guide waits for the answer";
    EXPECT_TRUE(driver.visible("Game/LoadingScreen"));
    server().release("completeFirstPlayerData");
    answerQuestionnaireGuide();
    ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
    settle();
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible(at("Center/Choices/Choice0")); }));
    pick("Center/Choices", "Choice0");
    tapStory();
    ASSERT_TRUE(driver.framesUntil([this] { return home() && !driver.visible("Game/LoadingScreen"); }));
    EXPECT_EQ(game().currentPlayer.playerSex, "female") << "the chapter's own question asks nothing again";
    // The questionnaire already made this call, so taking the chapter's last choice must not make
    // it again.
    EXPECT_EQ(server().callCount("completeFirstPlayerData"), 1);
    EXPECT_EQ(game().storyFeaturedCovers.size(), 2u);
    EXPECT_TRUE(driver.visible("Game/MainPanel/LibraryPanel/Lists/Content/Featured/Covers/Row/STORY_C_BAKERY"));
    EXPECT_TRUE(game().storyAvailableCovers.contains("STORY_C_BAKERY"));
    EXPECT_TRUE(game().newStoriesNotf.contains("STORY_C_BAKERY")) << "a new story carries its mark";
}

TEST_F(StoryPlaybackTest, TapsWithinASecondMoveOneLineAndBackStepsBack) {
    openChapter();
    StorySerializedManager& player = *story();
    // Taps directly, as tapStory would wait until the next tap is accepted again.
    ASSERT_EQ(driver.tap(at("Center/NextLineButton")), TapResult::Tapped);
    driver.advance(0.6);
    driver.tap(at("Center/NextLineButton"));
    settle();
    EXPECT_EQ(player.currentLineIndex, 1);
    ASSERT_EQ(driver.tap(at("Center/TextHolder/BackButton")), TapResult::Tapped);
    settle();
    EXPECT_EQ(player.currentLineIndex, 0);
    EXPECT_TRUE(narration().starts_with("Lantern Row")) << narration();
}

TEST_F(StoryPlaybackTest, AFolderWithoutItsDocumentOffersARetryThatFetchesItAgain) {
    fetchChapter();
    // Only unpacks the chapter; the panel is shown by hand further down, once the document has
    // been removed.
    ASSERT_TRUE(runToEnd(game().decompressChapter(std::string(kChapter) + ".zip", kChapter, false)));
    const std::filesystem::path document = game().ppath / kChapter / kChapter / "source.json";
    ASSERT_TRUE(removeFile(document));
    LogCapture log;
    game().showPrefab(PrefabType::STORIES);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "The content could not be loaded! Please retry");
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    // The panel itself exists, so story() can be read here, but its build did not finish.
    EXPECT_FALSE(story()->buildDone);
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/DynamicRetryButton"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return story()->buildDone; }));
    EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
    // The file is back on disk, which shows that the retry restored the chapter's files instead of
    // just reading the same folder again.
    EXPECT_TRUE(fileExists(document));
}

}  // namespace
}  // namespace kav::test
