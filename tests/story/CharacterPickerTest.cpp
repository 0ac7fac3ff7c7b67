/*
 * Plays the character picker inside running chapters, by taps and frames, and checks the screen,
 * the story's state, the stored preferences and the test server's records. A confirmed character
 * is first written to preferences as a pending record, which goes away once the backend has it. In
 * the bakery the character waits there for the name line; in the lighthouse the option brings its
 * own name and is sent at once. Each test is one long sequence, so later counts and titles rest on
 * the steps before them.
 */
#include <gtest/gtest.h>

#include "core/GameFlags.h"
#include "platform/media/SkeletonView.h"
#include "platform/ui/InputField.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryFixture.h"
#include "story/SuggestedNames.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

// The story id is appended to "player_character" to form the preferences key; the value is the
// record text, its fields parted by plus signs.
constexpr const char* kBakeryRecord = "player_characterSTORY_C_BAKERY";

struct CharacterPickerTest : StoryFixture, ::testing::Test {
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. From then on
    // the recorder is owned elsewhere and the tests only look at it.
    CharacterPickerTest() {
        auto recording = std::make_unique<RecordingAnalytics>();
        analytics = recording.get();
        runtime.setAnalytics(std::move(recording));
    }

    // Asked for on each call rather than kept, so it follows whichever story is open after
    // reopenChapter().
    StoryCharacterCustomization& picker() const { return *story()->characterCustomization; }
    std::string title() const { return driver.text(at("CharacterCustomization/TextPanel/Title")).value_or(""); }
    std::vector<std::string> skins() const {
        const SkeletonView* skeleton = picker().currentSkeleton();
        return skeleton ? skeleton->skins() : std::vector<std::string>{};
    }
    // Returns one story's entry in one of the player record's maps. An absent player, record, map
    // or story gives an empty object, so callers can use value() or contains() on the result
    // without a check.
    Json backendStoryMap(const char* map, const char* storyId) {
        const Json record =
            server().playerRecord(game().currentPlayer.id).value_or(Json::object()).value("Record", Json::object());
        // Both contains() tests come before the indexing, since a const Json cannot add a key that
        // is not there.
        if (!record.contains(map) || !record[map].contains(storyId)) return Json::object();
        return record[map][storyId];
    }
    int eventCount(std::string_view name) const {
        return static_cast<int>(
            std::ranges::count_if(analytics->events, [&](const auto& e) { return e.name == name; }));
    }
    // Shows the story screen again and waits until it is built. A failed assertion here returns
    // from this helper only; the calling test goes on.
    void reopenChapter() {
        game().showPrefab(PrefabType::STORIES);
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
        settle();
        // The override sits on the story object, and the one open now need not be the one the test
        // set it on, so it is set anew.
        story()->drawPercent = [] { return 100; };
    }

    RecordingAnalytics* analytics = nullptr;
};

// The bakery's first chapter: a pre-made character, a name, and three faces of which one is paid.
TEST_F(CharacterPickerTest, APlayerCharacterANameAndAPaidFaceAreKeptOnceAndTheChapterGoesOn) {
    openLibraryChapter("STORY_C_BAKERY");
    story()->drawPercent = [] { return 100; };  // no chance rewards, so the gems are the face's own
    Preferences& preferences = runtime.preferences();

    // Two pre-made characters, each on its own skeleton.
    ASSERT_TRUE(tapUntil("start", 1));
    ASSERT_TRUE(driver.visible(at("CharacterCustomization")));
    EXPECT_EQ(title(), "June");
    EXPECT_EQ(skins(), std::vector<std::string>{"player_f_01"});
    EXPECT_EQ(picker().mainCharacter().name, "player_f");
    pick("CharacterCustomization", "Next");
    EXPECT_EQ(title(), "Sam");
    EXPECT_EQ(skins(), std::vector<std::string>{"player_m_02"});
    EXPECT_EQ(picker().mainCharacter().name, "player_m");
    EXPECT_EQ(picker().currentSkeleton()->trackAnimation(0), "idle");

    // Validated, the player may still step back; a tap confirms.
    pick("CharacterCustomization", "TextPanel/Validate");
    EXPECT_EQ(picker().status(), StoryCharacterCustomization::Status::Validated);
    EXPECT_EQ(driver.text(at("CharacterCustomization/ChosenCharacterBar/Text")), "Character chosen");
    EXPECT_FALSE(driver.visible(at("CharacterCustomization/TextPanel")));
    // The smile runs on track 1, next to the idle checked on track 0.
    EXPECT_EQ(picker().currentSkeleton()->trackAnimation(1), "smile");
    pick("CharacterCustomization", "ChosenCharacterBar/BackButton");
    EXPECT_EQ(picker().status(), StoryCharacterCustomization::Status::Browsing);
    EXPECT_TRUE(driver.visible(at("CharacterCustomization/TextPanel/Validate")));
    EXPECT_EQ(eventCount("character_selection"), 0) << "nothing is told before the confirming tap";
    chooseOption();
    EXPECT_EQ(story()->playerCharacterId, "player_m");
    // The 2 is the number that ends the option id player_m_02.
    EXPECT_EQ(story()->characterIdChosen, 2);
    EXPECT_EQ(preferences.getString("playerCharacterIdSTORY_C_BAKERY"), "player_m");
    // Only the record's end is compared: chapter 1 and the option id make the key, the two "none"
    // fields mean no name yet, and the gender closes it. The choices in front are left unchecked.
    EXPECT_TRUE(preferences.getString(kBakeryRecord).ends_with("+ch_1_player_m_02+none+none+male"))
        << preferences.getString(kBakeryRecord);
    EXPECT_EQ(eventCount("character_selection"), 1);
    // back() is the newest event of whatever name, so nothing may be recorded after the selection
    // for this to hold.
    EXPECT_EQ(analytics->events.back().parameters.value("next_block", ""), "letter");
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 0) << "the name line sends the character with the name";

    // A name that breaks a rule says which; mended, it goes to the backend with the character.
    ASSERT_TRUE(tapUntil("letter", 3));
    ASSERT_TRUE(driver.visible(at("NameCustomization")));
    const std::string placeholder = driver.find(at("NameCustomization/NameField"))->get<InputField>()->placeholder;
    EXPECT_NE(std::ranges::find(suggestedMaleNames(), placeholder), suggestedMaleNames().end()) << placeholder;
    // Three blanks would meet the lower limit of 3 if they were counted, so the message below
    // means that they are not.
    typeName("   ");
    pick("NameCustomization", "Validate");
    EXPECT_EQ(driver.text(at("NameCustomization/Message")), "Number of characters must be between 3 and 15")
        << "blanks are no name, and not the suggestion either";
    EXPECT_EQ(story()->currentNodeName, "letter");
    // Long enough, so the refusal has to come from the last character.
    typeName("Rob_");
    pick("NameCustomization", "Validate");
    EXPECT_TRUE(driver.visible(at("NameCustomization/Message")));
    EXPECT_EQ(driver.text(at("NameCustomization/Message")), "Cannot end with a symbol");
    EXPECT_EQ(story()->currentNodeName, "letter");
    // Added to the text already in the field: "Rob_" and "in" give "Rob_in", the name the backend
    // is checked for below. The symbol is accepted once it no longer ends the name.
    typeName("in");
    pick("NameCustomization", "Validate");
    EXPECT_EQ(story()->currentNodeName, "shop");
    // The record's removal marks the reply, so the server's maps are read only after it.
    ASSERT_TRUE(driver.framesUntil([&] { return !preferences.has(kBakeryRecord); })) << "the backend has the name";
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 1);
    EXPECT_EQ(backendStoryMap("storyCharacterVariations", "STORY_C_BAKERY").value("playername", ""), "Rob_in");
    EXPECT_EQ(backendStoryMap("storyCharacterChoices", "STORY_C_BAKERY").value("PLAYER_CHARACTER", ""), "player_m_02");

    // Three faces on the chosen character; a second press while a face is being put on is dropped.
    ASSERT_TRUE(tapUntil("shop", 5));
    tapStory();
    EXPECT_EQ(title(), "Floury");
    EXPECT_EQ(skins(), (std::vector<std::string>{"face_flour", "Outfits/Outfit_Default"}));
    EXPECT_EQ(picker().mainCharacter().name, "player_m") << "a face names no character: the player's own";
    // Tapped without settling, to catch the picker while clickStop() is still true. The second
    // tap's result is not looked at; index 1 instead of 2 below tells that it was dropped.
    ASSERT_EQ(driver.tap(at("CharacterCustomization/Next")), TapResult::Tapped);
    EXPECT_TRUE(picker().clickStop());
    driver.tap(at("CharacterCustomization/Next"));
    settle();
    EXPECT_EQ(picker().currentChoiceIndex(), 1);
    EXPECT_FALSE(picker().clickStop());
    pick("CharacterCustomization", "Next");
    EXPECT_EQ(title(), "Sun-kissed");
    // The third face is the last, and there is no Next that would wrap round to the first.
    EXPECT_FALSE(driver.visible(at("CharacterCustomization/Next")));
    pick("CharacterCustomization", "Previous");
    EXPECT_EQ(title(), "Freshened up");
    EXPECT_FALSE(driver.visible(at("CharacterCustomization/TextPanel/Validate")));
    EXPECT_EQ(driver.text(at("CharacterCustomization/TextPanel/GemsValidate/Price")), "8");

    // Too few gems: the store, and nothing charged or sent.
    const int gems = game().currentPlayer.gems;
    ASSERT_GE(gems, 8);
    game().currentPlayer.gems = 3;
    pick("CharacterCustomization", "TextPanel/GemsValidate");
    EXPECT_EQ(game().currentPrefabType, PrefabType::SHOP);
    EXPECT_TRUE(game().isFlagOn(FROM_STORY));
    EXPECT_EQ(game().currentPlayer.gems, 3);
    // Still the one call made for the name.
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 1);

    // With the gems, back in the chapter: validated twice around a step back, charged and kept once.
    game().currentPlayer.gems = gems;
    reopenChapter();
    // The chapter resumes at the line it was left on, so the next tap brings up the same three
    // faces.
    ASSERT_EQ(story()->currentLineIndex, 5);
    tapStory();
    pick("CharacterCustomization", "Next");
    pick("CharacterCustomization", "TextPanel/GemsValidate");
    EXPECT_EQ(driver.text(at("CharacterCustomization/ChosenCharacterBar/Text")), "Picked face");
    pick("CharacterCustomization", "ChosenCharacterBar/BackButton");
    EXPECT_EQ(game().currentPlayer.gems, gems) << "the picker charges nothing itself";
    chooseOption("TextPanel/GemsValidate");
    replied();
    EXPECT_EQ(game().currentPlayer.gems, gems - 8);
    // A paid choice may earn a chance reward: its bursts play before the story goes on.
    ASSERT_TRUE(driver.framesUntil([this] { return story()->currentNodeName == "kitchen"; }));
    // One call for the name and one for the face; validating twice made no third.
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 2);
    // The paid choice is kept under chapter 1 and the node it leads to, kitchen.
    EXPECT_TRUE(backendStoryMap("storyChoices", "STORY_C_BAKERY").contains("ch_1_kitchen"));
    EXPECT_EQ(backendStoryMap("storyCharacterChoices", "STORY_C_BAKERY").value("PLAYER_CHARACTER", ""), "player_m_02");
    EXPECT_TRUE(story()->charactersMap.at("male")->skins.contains("PC_OUTFIT-apron_blue-AV1"))
        << "the outfit line to come can dress the second character";
}

// The lighthouse offers a keeper with a name of her own: the name is taken and sent at once.
TEST_F(CharacterPickerTest, APreNamedCharacterIsNamedAndSentAtOnce) {
    openLibraryChapter("STORY_B_LIGHTHOUSE");
    ASSERT_TRUE(tapUntil("start", 1));
    EXPECT_EQ(picker().mainCharacter().name, "player_m");
    pick("CharacterCustomization", "Next");
    pick("CharacterCustomization", "Next");
    EXPECT_EQ(title(), "Wren");
    EXPECT_EQ(skins(), std::vector<std::string>{"player_f_03"});
    // The hold is set before the choice, so that the story can be seen to move on while the reply
    // is still out.
    server().setSwitch("persistPlayerChoice", {Switch::Hold{}});
    chooseOption();
    EXPECT_EQ(story()->currentNodeName, "arrival") << "without waiting for the backend";
    EXPECT_EQ(story()->playerVariables().at("playername"), "Wren");
    EXPECT_EQ(story()->characterIdChosen, 3);
    Preferences& preferences = runtime.preferences();
    const std::string key = "player_characterSTORY_B_LIGHTHOUSE";
    // This option has a name, so CHARACTERNAME and "Wren" fill the middle fields and the gender is
    // stored as none.
    EXPECT_TRUE(preferences.getString(key).ends_with("+ch_1_player_f_03+CHARACTERNAME+Wren+none"))
        << preferences.getString(key);
    // The name is held on the server until then; released only once it is there.
    ASSERT_TRUE(server().awaitHeld("persistPlayerChoice", std::chrono::seconds(5)));
    server().release("persistPlayerChoice");
    ASSERT_TRUE(driver.framesUntil([&] { return !preferences.has(key); })) << "the reply ends the record";
    EXPECT_EQ(server().callCount("persistPlayerChoice"), 1);
    // The player's displayName gets its own wait, as the record's removal does not promise that it
    // has changed yet.
    ASSERT_TRUE(driver.framesUntil([this] { return game().currentPlayer.displayName == "Wren"; }));
    EXPECT_EQ(backendStoryMap("storyCharacterVariations", "STORY_B_LIGHTHOUSE").value("playername", ""), "Wren");
    EXPECT_EQ(backendStoryMap("storyCharacterChoices", "STORY_B_LIGHTHOUSE").value("PLAYER_CHARACTER", ""),
              "player_f_03");
}

}  // namespace
}  // namespace kav::test
