/*
 * Drives chapters through the running game frame by frame and checks what the story panel shows,
 * stores, logs and sends. Each test hands openStage a JSON chapter document; it is written to disk
 * with the entries derived from it, the stories prefab is shown, and frames run until the panel
 * reports buildDone. The tests then tap through the driver and compare panel nodes, the manager's
 * fields, preferences, recorded analytics events and the server's call counts. Line indices and
 * step values in the expectations follow from the documents, so changing a document means
 * recounting the taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/tool/ChapterArchive.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Files.h"
#include "core/RewardedAdManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "story/StoryFixture.h"
#include "story/StoryLineComponent.h"
#include "support/AdPlayer.h"
#include "support/LogCapture.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

// A chapter of the keeper's story, unpacked where the chapter start leaves chapters, with every picture, tune and
// character its document names.
constexpr const char* kStory = "STORY_B_LIGHTHOUSE";

struct StageTest : StoryFixture, ::testing::Test {
    // The default chapter. Its start node runs through Tom smiling, Tom frowning, the player, a
    // silhouette, a still picture and Tom again. That sixth line, index 5, names risky as its next
    // node, so tapping through never shows the "Home." line at index 6 and the run ends at the
    // EXIT line of risky.
    static constexpr const char* kDocument = R"({
      "characterList": ["Tom"], "bgSprites": ["dock", "lamp"], "bgMusic": ["waves"], "characterTexturesNumber": 1,
      "genders": {"player_m": "male", "keeper_tom": "male", "kid_pip": "kid"},
      "storyCharacterConditions": [
        {"condition": "ch_1_gift", "skin": "coat", "succeededConditionSkin": "scarf", "failedConditionSkin": "coat",
         "characterId": "keeper_tom"}],
      "longestPath": 2,
      "storyNodes": {
        "start": [
          {"text": "Tom waves.", "characterName": "Tom", "characterId": "keeper_tom", "skin": "coat",
           "expression": "smile", "bgId": "dock", "musicId": "waves"},
          {"text": "Tom frowns.", "characterName": "Tom", "characterId": "keeper_tom", "skin": "coat",
           "expression": "Frown"},
          {"text": "I answer.", "characterName": "player", "characterId": "player_m", "skin": "casual",
           "expression": "normal"},
          {"text": "A small shape.", "characterName": "???", "characterId": "silhouette", "skin": "kid"},
          {"text": "A stranger.", "characterName": "Stranger", "staticCharacter": "stranger"},
          {"text": "The lamp.", "characterName": "Tom", "characterId": "keeper_tom", "skin": "coat",
           "expression": "normal", "bgId": "lamp", "nextNodeId": "risky"},
          {"text": "Home.", "type": "EXIT_SUCCESS"}
        ],
        "risky": [
          {"text": "You climb.", "type": "REGULAR"},
          {"text": "You fall.", "type": "EXIT"}
        ]
      }
    })";

    // The raw pointer is taken before the move, because the runtime owns the recorder afterwards.
    // Tests only read through it.
    StageTest() {
        auto recording = std::make_unique<RecordingAnalytics>();
        analytics = recording.get();
        runtime.setAnalytics(std::move(recording));
    }

    // Opens the panel on a chapter built from `document`. A non-empty `choices` is one key
    // recorded as already chosen, for instance "ch_1_gift". With `settled` false the function
    // returns as soon as the panel is built, so a test can still watch the choices appear. It
    // returns void because the ASSERT macros need that.
    void openStage(const std::string& choices = "", const char* document = kDocument, bool settled = true,
                   const std::function<void(PlayerBean&)>& record = {}) {
        startGame();
        // A chapter of a story of the library, not the onboarding one.
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        // The keeper's story of the catalogue, with a chapter document of the test's own.
        PlayerBean& player = game().currentPlayer;
        player.currentStoryId = kStory;
        // The story must already be in the catalogue that startGame loaded; the test only replaces
        // the chapter's files, not the story's state.
        ASSERT_TRUE(player.storiesState && player.storiesState->contains(kStory));
        player.storyCharacterChoices[kStory]["characterIdChosen"] = "1";
        if (!choices.empty()) player.storyChoices[kStory][choices] = "1";
        // Runs after the defaults above, so a test can overwrite them, as the later-chapter test
        // does with characterIdChosen.
        if (record) record(player);
        game().currentChapterName = "STORY_B_LIGHTHOUSE_1";
        ASSERT_TRUE(writeFileAtomic(folder / "source.json", document));
        // The document alone is not enough to build the panel: the entries list the files that go
        // with it, and each is written out below as an unpacked archive would hold it.
        auto entries = chapterEntries(folder / "source.json");
        ASSERT_TRUE(entries) << entries.error();
        // The chapter name stands twice because the chapter's files lie in a folder of that name
        // inside the chapter's own folder.
        const std::filesystem::path chapter = game().ppath / "STORY_B_LIGHTHOUSE_1" / "STORY_B_LIGHTHOUSE_1";
        for (const ZipEntry& entry : *entries) {
            // Entry names can carry a subfolder, such as bg/lamp.jpg, so the parent has to exist
            // before the file is written.
            ASSERT_TRUE(makeFolders((chapter / entry.name).parent_path()));
            ASSERT_TRUE(writeFileAtomic(chapter / entry.name, entry.bytes));
        }
        game().showPrefab(PrefabType::STORIES);
        // story() is null until the panel exists, hence the check before buildDone is read.
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
        if (settled) settle();
    }

    // Dereferences the lookup directly, so the part has to exist in the tree, active or not. Where
    // a part may be absent, tests call driver.find themselves and check the pointer.
    Node& node(std::string_view part) { return *driver.find(at(part)); }
    StoryLineComponent& center() { return *node("Center").get<StoryLineComponent>(); }

    // Not owned: the runtime holds the object.
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(StageTest, SpeakersEnterChangeAndLeaveTheStage) {
    openStage();
    StorySerializedManager& player = *story();
    SkeletonView* tom = character();
    ASSERT_NE(tom, nullptr);
    // The skin name joins the line's characterId and skin with an underscore: keeper_tom and coat
    // give keeper_tom_coat.
    EXPECT_EQ(tom->skins(), std::vector<std::string>{"keeper_tom_coat"});
    // The expression plays on track 1, under the name the document gives it.
    EXPECT_EQ(tom->trackAnimation(1), "smile");
    // The holder's state ends in _R for another speaker and in _L for the player, and the
    // background moves to the opposite side in each case.
    EXPECT_EQ(node("Center/CharacterHolder").get<Animator>()->state(), "Character_New_Animation_R");
    EXPECT_LT(node("Background").rect.position.x, 0) << "the background slides left for anyone but the player";
    EXPECT_EQ(audio->music().value_or(""), "waves.mp3");

    tapStory();
    // Comparing pointers shows that the view was kept and only its expression changed, rather than
    // a new view being built with the same skin.
    EXPECT_EQ(character(), tom) << "the same speaker keeps the view";
    EXPECT_EQ(tom->trackAnimation(1), "Frown");
    EXPECT_EQ(node("Center/ExpressionPanel/Face").get<Text>()->text, "\u2639") << "a frown, whatever its case";

    tapStory();
    ASSERT_NE(character(), nullptr);
    EXPECT_EQ(speaker(), "YOU");
    EXPECT_EQ(character()->skins(), std::vector<std::string>{"player_m_casual-AV0"});
    EXPECT_EQ(node("Center/CharacterHolder").get<Animator>()->state(), "Character_New_Animation_L");
    EXPECT_GT(node("Background").rect.position.x, 0) << "the player comes from the left, the background goes right";

    tapStory();
    // The silhouette is chosen by the line's skin, here kid, and takes the place of the skeleton,
    // whose holder is switched off.
    EXPECT_TRUE(node("Center/CharacterHolder/SilhouetteKid").activeInHierarchy());
    EXPECT_FALSE(node("Center/CharacterHolder/SkeletonHolder").activeInHierarchy());
    EXPECT_FALSE(node("Center/ExpressionPanel").activeInHierarchy()) << "a silhouette has no expression";

    tapStory();
    Node& still = node("Center/CharacterHolder/StaticImage");
    EXPECT_TRUE(still.activeInHierarchy());
    EXPECT_EQ(still.get<Image>()->spriteName, "stranger");
    // The expected width is 754 * 0.4 / 100 = 3.016 world units, scaled by the panel's
    // worldUnit(). The tolerance of half a unit absorbs float rounding.
    EXPECT_NEAR(still.rect.sizeDelta.x, 754 * 0.4f / 100 * player.worldUnit(), 0.5f);
    EXPECT_FALSE(node("Center/ExpressionPanel").activeInHierarchy());
    EXPECT_TRUE(driver.visible(at("Center/TextHolder"))) << "a still speaker talks in the dialogue layout";

    tapStory();
    EXPECT_EQ(player.bgImage->spriteName, "lamp");
    // No choice was recorded, so the condition falls to failedConditionSkin, which is coat like
    // the line's own skin.
    EXPECT_EQ(character()->skins(), std::vector<std::string>{"keeper_tom_coat"}) << "no condition held";
}

TEST_F(StageTest, AConditionPicksTheSkinAndAFailedExitLeavesTheResumePointAlone) {
    openStage("ch_1_gift");
    StorySerializedManager& player = *story();
    // The map is keyed by character and original skin together and holds only the replacement
    // skin, so the view ends up with keeper_tom_scarf in place of keeper_tom_coat.
    EXPECT_EQ(player.otherCharacterCondition.at("keeper_tom_coat"), "scarf");
    EXPECT_EQ(character()->skins(), std::vector<std::string>{"keeper_tom_scarf"});
    for (int line = 0; line < 5; ++line) tapStory();
    EXPECT_EQ(player.currentLineIndex, 5);
    tapStory();
    EXPECT_EQ(player.currentNodeName, "risky");
    // step counts changes of node, not lines: five taps inside start left it at 0, and the jump to
    // risky makes it 1.
    EXPECT_EQ(player.step, 1);
    // The key is "story" followed by the chapter name, and the value is node, line and step joined
    // by plus signs. Had the jump been stored, it would read risky+0+1.
    EXPECT_EQ(runtime.preferences().getString("storySTORY_B_LIGHTHOUSE_1"), "start+5+0")
        << "a node that ends in a failing exit keeps the last resume point";
    // Moves from the first line of risky to its EXIT line, which ends the chapter as failed.
    tapStory();
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    const auto& events = analytics->events;
    const auto exit = std::ranges::find_if(
        events, [](const auto& e) { return e.name == "choices" && e.parameters["next_block"] == "exit_fail"; });
    // Has to be fatal, since the iterator is dereferenced right after it.
    ASSERT_NE(exit, events.end());
    EXPECT_EQ(exit->parameters["story"], "story_b_lighthouse");
    EXPECT_EQ(exit->parameters["type"], "b");
    EXPECT_EQ(events.back().name, "episode_fail");
    EXPECT_FALSE(game().currentPlayer.storiesState->at(kStory).chapterUnlocked) << "a failed chapter is locked again";
    // The popup is checked only once the loading screen has gone, because home() can already be
    // true while it still shows.
    ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/LoadingScreen"); }));
    EXPECT_TRUE(driver.visible("Game/MainPanel/LibraryPanel/StoryPopup")) << "and offered again";
    EXPECT_EQ(driver.text("Game/MainPanel/LibraryPanel/StoryPopup/Card/Episode"), "EPISODE 1");
}

TEST_F(StageTest, AMissingBackgroundIsLoggedAndADamagedPageOffersTheRetry) {
    // Created before the chapter opens, so that it also catches what is logged during the builds.
    LogCapture log;
    openStage();
    EXPECT_TRUE(story()->buildDone);
    // Once more with one picture gone and the character page damaged.
    const std::filesystem::path chapter = game().ppath / "STORY_B_LIGHTHOUSE_1" / "STORY_B_LIGHTHOUSE_1";
    ASSERT_TRUE(removeFile(chapter / "bg" / "lamp.jpg"));
    game().showPrefab(PrefabType::STORIES);
    ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
    EXPECT_TRUE(log.contains("lamp.jpg"));
    // A background that cannot be read is left out of the map and the build still finishes. The
    // damaged character page below is treated differently: it stops the build.
    EXPECT_EQ(story()->backgroundsMap.count("lamp"), 0u);
    for (const std::string& page : listFolder(chapter / "ch")) {
        // Only the page images are overwritten; the other files in the folder stay intact, so the
        // failure comes from the picture alone.
        if (!page.ends_with(".png")) continue;
        ASSERT_TRUE(writeFileAtomic(chapter / "ch" / page, "not a picture"));
    }
    game().showPrefab(PrefabType::STORIES);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "The content could not be loaded! Please retry");
    // The panel exists but was never finished, and the loading screen has been taken down so that
    // the retry can be reached.
    EXPECT_FALSE(story()->buildDone);
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
}

// A later chapter: the player character was picked in an earlier one, and this chapter's skeleton lacks the pick.
constexpr const char* kLaterChapter = R"({
  "bgSprites": ["dock"], "bgMusic": [], "genders": {"player_f": "female"}, "longestPath": 0,
  "storyNodes": {"start": [
    {"text": "Back.", "characterName": "PLAYER", "characterId": "player", "skin": "start", "bgId": "dock"},
    {"text": "Again.", "characterName": "PLAYER", "characterId": "player", "skin": "start", "expression": "smile"},
    {"type": "EXIT_SUCCESS"}]}
})";

TEST_F(StageTest, ASkinTheChapterLacksShowsTheDefaultSkinReportedOnce) {
    LogCapture log;
    openStage("", kLaterChapter, true, [](PlayerBean& player) {
        // The stored pick is player_f_02, which this chapter's skeleton does not have. The
        // document only says "player", so the character comes from this record and the skin falls
        // back to player_f_normal.
        player.storyCharacterChoices[kStory]["PLAYER_CHARACTER"] = "player_f_02";
        player.storyCharacterChoices[kStory]["characterIdChosen"] = "2";
    });
    ASSERT_NE(character(), nullptr);
    EXPECT_EQ(character()->skins(), std::vector<std::string>{"player_f_normal"});
    tapStory();
    EXPECT_EQ(character()->skins(), std::vector<std::string>{"player_f_normal"});
    EXPECT_EQ(character()->trackAnimation(1), "smile");
    // Two lines have asked for the absent skin by now, yet a single log line names it, so the
    // report is not repeated for each line shown.
    EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& line) { return line.contains("player_f_02"); }),
              1);
}

// One decision with a free choice, one that costs 3 gems and one that gives 5. Owned choices are
// recorded under "ch_1_" plus the target node, so walk and boat, which both lead to home, share
// the record ch_1_home, while the gift has ch_1_yard. The tests below rely on that sharing.
constexpr const char* kDecision = R"({
  "characterList": ["Tom"], "bgSprites": ["dock"], "bgMusic": [], "characterTexturesNumber": 1,
  "genders": {"keeper_tom": "male"}, "storyCharacterConditions": [], "longestPath": 1,
  "storyNodes": {
    "start": [
      {"text": "Which way?", "characterName": "Tom", "characterId": "keeper_tom", "skin": "coat",
       "expression": "normal", "type": "DECISIVE", "bgId": "dock", "choices": [
         {"id": "walk", "text": "Walk @@home@@", "nextNodeId": "home"},
         {"id": "boat", "text": "Take the boat", "price": 3, "nextNodeId": "home"},
         {"id": "gift", "text": "Accept the gift", "gemsGift": 5, "nextNodeId": "yard"}]}
    ],
    "home": [{"text": "Home.", "type": "EXIT_SUCCESS"}],
    "yard": [{"text": "The yard.", "type": "EXIT_SUCCESS"}]
  }
})";

TEST_F(StageTest, ChoicesAppearOneAfterAnotherWithTheirGemBadges) {
    openStage("ch_1_yard", kDecision, false);
    // Looks the slot up anew on each call. The explicit return type keeps it a reference to the
    // node in the tree instead of a copy.
    const auto slot = [this](int i) -> Node& { return node("Center/Choices/Choice" + std::to_string(i)); };
    ASSERT_TRUE(driver.framesUntil([&] { return slot(0).activeSelf(); }));
    EXPECT_FALSE(slot(1).activeSelf()) << "the next slot waits for the first one's appearance";
    driver.advance(0.3);
    EXPECT_TRUE(slot(1).activeSelf());
    settle();
    EXPECT_TRUE(slot(2).activeSelf());
    EXPECT_FALSE(slot(3).activeSelf()) << "a slot for each choice only";
    EXPECT_FALSE(driver.visible(at("Center/NextLineButton"))) << "only a choice moves a decision on";
    // Text between double at signs in the document is shown in bold.
    EXPECT_NE(driver.text(at("Center/Choices/Choice0/Text")).value_or("").find("<b>home</b>"), std::string::npos);
    EXPECT_FALSE(node("Center/Choices/Choice0/Gems").activeSelf()) << "a free choice has no badge";
    EXPECT_TRUE(node("Center/Choices/Choice1/Gems").activeSelf());
    EXPECT_EQ(driver.text(at("Center/Choices/Choice1/Gems/Amount")), "\u25C6 3");
    EXPECT_EQ(node("Center/Choices/Choice1/Gems").get<Image>()->sprite->name, "gems_price");
    EXPECT_FALSE(node("Center/Choices/Choice2/Gems").activeSelf()) << "a gift taken before shows no badge again";
    EXPECT_TRUE(story()->isPremumBlock);

    // Leads to home, whose only line is EXIT_SUCCESS, so the chapter ends without a further tap.
    ASSERT_EQ(driver.tap(at("Center/Choices/Choice0")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
}

TEST_F(StageTest, AGiftNotYetTakenShowsItsGreenBadgeAndMusicStaysOffWhenSwitchedOff) {
    runtime.preferences().setInt(Utility::MUSIC_ON, 0);
    openStage("", kDecision);
    // The same choice as in the test before, but without ch_1_yard on record, so the gift of 5
    // still counts as open.
    Node& badge = node("Center/Choices/Choice2/Gems");
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(driver.text(at("Center/Choices/Choice2/Gems/Amount")), "\u25C6 5");
    EXPECT_EQ(badge.get<Image>()->color, Color::rgb(0x00B919));
    EXPECT_EQ(badge.get<Image>()->sprite->name, "gems_gift");
    EXPECT_FALSE(audio->music().has_value());
}

// The second line of start leads to yard only if a condition holds, and nothing follows it in its
// node. It names two conditions, key and rope.
constexpr const char* kGate = R"({
  "characterList": [], "bgSprites": [], "bgMusic": [], "characterTexturesNumber": 1, "genders": {},
  "storyCharacterConditions": [], "longestPath": 2,
  "storyNodes": {
    "start": [
      {"text": "The gate."},
      {"text": "Locked.", "nextNodeId": "yard", "condition": "key", "secondCondition": "rope"}
    ],
    "yard": [{"text": "The yard."}, {"text": "Home.", "type": "EXIT_SUCCESS"}]
  }
})";

TEST_F(StageTest, AConditionMetUnderItsChapterKeyOpensTheWay) {
    // Records only the first condition, under its chapter prefix although the document says plain
    // "key". The unmet rope does not block the way, so one of the two is enough.
    openStage("ch_1_key", kGate);
    tapStory();
    tapStory();
    EXPECT_EQ(story()->currentNodeName, "yard");
    EXPECT_EQ(story()->step, 1);
}

TEST_F(StageTest, AFailedConditionWithNowhereToGoStartsTheChapterOver) {
    openStage("", kGate);
    tapStory();
    tapStory();
    EXPECT_EQ(story()->currentNodeName, "start");
    EXPECT_EQ(story()->currentLineIndex, 0);
    EXPECT_EQ(story()->step, 0);
}

TEST_F(StageTest, TooFewGemsOpenTheStoreAndSendNothing) {
    openStage("", kDecision);
    // One gem short of the price of 3 for Choice1.
    game().currentPlayer.gems = 2;
    ASSERT_EQ(driver.tap(at("Center/Choices/Choice1")), TapResult::Tapped);
    settle();
    EXPECT_TRUE(game().isFlagOn(FROM_STORY));
    EXPECT_EQ(game().currentPrefabType, PrefabType::SHOP);
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 0);
    // The shop may have replaced the story panel, so story() is checked before the record is read.
    // Had the purchase gone through, ch_1_home would be in it.
    EXPECT_FALSE(story() && story()->choicesRecord.contains("ch_1_home"));
}

TEST_F(StageTest, AChoiceTheBackendDidNotTakeCanBeMadeAgain) {
    openStage("", kDecision);
    // Makes the server answer this call with a script error until clearSwitches. The popup then
    // shows a general text, not the error's own words.
    server().setSwitch("persistPlayerChoice", {Switch::ScriptError{"no choices today"}});
    ASSERT_EQ(driver.tap(at("Center/Choices/Choice0")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible(at("Center/Choices/Choice0")); }))
        << "the choices come back";
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
    server().clearSwitches();
    settle();
    ASSERT_EQ(driver.tap(at("Center/Choices/Choice0")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); })) << "the second try goes through to the chapter's end";
    // The refused call counts as well: one failure plus one success.
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 2);
}

TEST_F(StageTest, AChoiceOwnedBeforeIsNeitherChargedNorSentAgain) {
    // ch_1_home stands for either choice that leads to home, so Choice1, with its price of 3,
    // counts as owned and can be taken with no gems at all.
    openStage("ch_1_home", kDecision);
    game().currentPlayer.gems = 0;
    ASSERT_EQ(driver.tap(at("Center/Choices/Choice1")), TapResult::Tapped);
    EXPECT_EQ(game().currentPlayer.gems, 0) << "no gem check and no charge";
    // Read straight after the tap: with nothing to send, the story moves on without waiting for a
    // reply.
    EXPECT_EQ(story()->currentNodeName, "home");
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 0);
}

TEST_F(StageTest, AGrantedRewardBurstsIsCreditedAndItsBoostOfferGoesOnOnce) {
    openStage("", kDecision);
    AdPlayer{runtime, driver}.load();
    // The player may see ads whatever the title's thresholds.
    Utility::CHAPTERS_FOR_ADS = -1;
    Utility::LEVEL_FOR_ADS = -1;
    const int gemsBefore = game().currentPlayer.gems;
    // A copy, so it stays valid when the story moves to another node and currentNode changes.
    const StoryChoiceSerialized walk = story()->currentNode.at(0).choices.at(0);
    // The reward coroutine is started directly instead of through a tap, so the choices have to be
    // hidden by hand.
    center().hideChoices();
    game().startRoutine(
        story()->showChoiceRewardCoroutine(Json{{"cashReward", 0}, {"gemsReward", "5"}}, walk, 0, 0, false));
    driver.advance(0.5);
    EXPECT_TRUE(driver.visible(at("GemsReward"))) << "only the gems burst: no cash was won";
    EXPECT_FALSE(driver.find(at("CashReward")));
    EXPECT_EQ(game().currentPlayer.gems, gemsBefore);
    // Half a second plus 0.6 makes 1.1 seconds, just past the moment of crediting; the check
    // before it was made at 0.5, when the balance was still untouched.
    driver.advance(0.6);
    EXPECT_EQ(game().currentPlayer.gems, gemsBefore + 5) << "credited a second after the burst began";
    driver.advance(3);
    EXPECT_FALSE(driver.find(at("GemsReward")));
    ASSERT_TRUE(driver.visible("Game/MessagePopup")) << "a video is ready: the boost is offered";
    EXPECT_EQ(*game().getFlagData(AD_UNIT), "neutral_choice");
    EXPECT_EQ(story()->step, 0) << "the story waits for the offer";
    driver.advance(2);
    ASSERT_EQ(driver.tap("Game/MessagePopup"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    // A second run of the continuation, once from the reward and once from the closed offer, would
    // ask for the result twice.
    EXPECT_EQ(server().callCount("getStoryResult"), 1) << "the continuation ran once";
}

TEST_F(StageTest, TheExitButtonLeavesTheChapterWhereItCanBeResumed) {
    openStage();
    tapStory();
    ASSERT_EQ(driver.tap(at("ExitButton")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    EXPECT_EQ(runtime.preferences().getString("storySTORY_B_LIGHTHOUSE_1"), "start+1+0") << "the resume point stays";
    EXPECT_EQ(analytics->events.back().name, "quit_story");
    EXPECT_EQ(analytics->events.back().parameters["last_question_number"], "start_1");
    EXPECT_TRUE(driver.visible("Game/TopBar/Cash")) << "the top bar is back";
}

}  // namespace
}  // namespace kav::test
