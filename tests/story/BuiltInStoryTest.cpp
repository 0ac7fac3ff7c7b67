/*
 * Plays a small story written as JSON in this code through the built-in story player and checks
 * what reaches the screen, the audio device and the player's own state. The suite turns the JSON
 * into a story folder once; each screen test then installs a folder, builds the scene and moves by
 * taps or by calling the story manager. Time is advanced by hand, so transitions and music changes
 * are waited out before a check. The last test needs no screen and feeds documents straight to the
 * reader.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "content/tool/BuiltInStoryFiles.h"
#include "platform/media/SilentAudio.h"
#include "platform/media/SkeletonView.h"
#include "platform/shell/ShellFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "story/BuiltInStoryScreen.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryLineComponent.h"
#include "story/StoryManager.h"
#include "story/data/BuiltInStoryDocument.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

// Node 0 opens with narration and the captain; node 1 asks the name, a face and a choice whose second answer
// only leads on when the first was taken before; nodes 2 and 3 check where the choices led.
constexpr const char* kStory = R"({
  "title": "Fixture", "bgMusicList": ["calm", "storm"], "bgSprites": ["quay", "deck"],
  "characterList": [{"name": "You", "kind": "female"}, {"name": "Captain", "kind": "male"}],
  "StoryNodes": [
    {"name": "quay", "lines": [
      {"characterId": -1, "characterName": "SYSTEM", "text": "Night.", "bgId": 0, "musicId": 0},
      {"characterId": 1, "characterName": "Captain", "expression": "smile", "text": "Hello {playername}.",
       "musicId": 0},
      {"characterId": 0, "text": "Me.", "bgId": 7, "musicId": 9},
      {"characterId": 5, "characterName": "Ghost", "text": "Nobody.", "musicId": 1},
      {"type": "VIDEO", "text": "Not shown here."},
      {"characterId": 1, "characterName": "Captain", "text": "Storm.", "musicId": 1}
    ]},
    {"name": "ask", "lines": [
      {"type": "INPUT", "text": "Your name?", "choices": [{"input": "playername", "nextNodeId": -1}]}
    ]},
    {"name": "face", "lines": [
      {"type": "FACE", "choices": [
        {"id": "face_a", "title": "A", "button": "Take", "value": "5", "nextNodeId": -1},
        {"id": "face_b", "title": "B", "button": "Take", "value": "5", "nextNodeId": -1}]}
    ]},
    {"name": "choose", "lines": [
      {"characterId": 0, "text": "Dressed."},
      {"type": "DECISIVE", "characterId": 1, "characterName": "Captain", "text": "Well?", "choices": [
        {"id": "Brave", "text": "Climb", "value": "30", "nextNodeId": -1},
        {"text": "Ask again", "value": "10", "condition": "brave", "nextNodeId": 4, "conditionFailNodeId": 5,
         "jumpIndex": 9}]}
    ]},
    {"name": "again", "lines": [
      {"type": "DECISIVE", "characterId": 1, "characterName": "Captain", "text": "Again?", "choices": [
        {"text": "Ask again", "value": "10", "condition": "brave", "nextNodeId": 5, "conditionFailNodeId": 3}]}
    ]},
    {"name": "end", "lines": [{"characterId": -1, "characterName": "SYSTEM", "text": "The end."}]}
  ]
})";

constexpr const char* kCenter = "BuiltInStory/Center";

struct BuiltInStoryTest : ShellFixture, ::testing::Test {
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder,
        // which the teardown removes whole.
        folder_ = std::filesystem::temp_directory_path() / ("kav-built-in-story-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::filesystem::path document = folder_ / "source.json";
        std::ofstream(document) << kStory;
        // The build step writes the story folder that open() reads by default, so the tests go
        // through the same conversion from source document to files.
        ASSERT_TRUE(buildBuiltInStoryFiles(document, folder_ / "story"));
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    BuiltInStoryTest() {
        auto silent = std::make_unique<SilentAudio>();
        // The raw pointer is taken before ownership moves into the runtime; it stays usable as
        // long as the runtime keeps this audio device.
        audio = silent.get();
        runtime.setAudio(std::move(silent));
    }

    // The default folder is evaluated at each call, after the suite's setup has filled it in. The
    // story is installed before the scene is built, and the first frame runs before the settling
    // time.
    void open(const std::filesystem::path& story = folder_ / "story") {
        installBuiltInStory(runtime, story);
        runtime.scene().build();
        driver.frames(1);
        settle();
    }

    void settle() { driver.advance(1.0); }
    void next() {
        ASSERT_EQ(driver.tap(std::string(kCenter) + "/NextLineButton"), TapResult::Tapped);
        settle();
    }
    // Dereferences the lookup without a check, so open() must have run first.
    StoryManager& story() { return *driver.find("BuiltInStory")->get<StoryManager>(); }
    std::string title() const { return driver.text(std::string(kCenter) + "/TextHolder/TitleBand/Title").value_or(""); }
    std::string said() const { return driver.text(std::string(kCenter) + "/TextHolder/LineText").value_or(""); }
    // The skeleton node can exist while its holder is hidden, so visibility is checked too, and a
    // hidden character reads as null just like a missing one.
    SkeletonView* speaker() const {
        Node* view = driver.find(std::string(kCenter) + "/CharacterHolder/SkeletonHolder/Skeleton");
        return view != nullptr && driver.visible(std::string(kCenter) + "/CharacterHolder") ? view->get<SkeletonView>()
                                                                                             : nullptr;
    }
    // Counts starts and not clip names, so a tune started again from the top would show up even
    // though the clip is the same.
    int musicStarts() const {
        return static_cast<int>(std::ranges::count(audio->events(), AudioEvent::Kind::PlayMusic, &AudioEvent::kind));
    }
    const Sprite* background() const {
        const Image* image = driver.find("BuiltInStory/Background")->get<Image>();
        return image->sprite.get();
    }

    // Static because the suite's setup and teardown are static functions and run outside any
    // fixture object.
    static inline std::filesystem::path folder_;
    SilentAudio* audio = nullptr;
};

TEST_F(BuiltInStoryTest, LinesShowTheirSpeakerTextBackgroundAndCharacter) {
    // Capture begins before the story opens, so that warnings from the skipped background and
    // character are collected for the checks at the end.
    LogCapture log;
    open();
    // The narrator, character -1, is titled with dots and not with the "SYSTEM" of the document.
    EXPECT_EQ(title(), "...");
    EXPECT_EQ(said(), "Night.");
    ASSERT_NE(background(), nullptr);
    EXPECT_EQ(background()->name, "quay");
    EXPECT_EQ(speaker(), nullptr);

    next();
    EXPECT_EQ(title(), "CAPTAIN");
    // No name has been given yet, so {playername} is replaced by nothing and the full stop follows
    // the space.
    EXPECT_EQ(said(), "Hello .");
    ASSERT_NE(speaker(), nullptr);
    EXPECT_EQ(speaker()->trackAnimation(0), "Idle");
    // Two tracks play together: the idle movement on track 0 and the line's expression on track 1.
    EXPECT_EQ(speaker()->trackAnimation(1), "smile");

    // The player character is titled with the name, "You" before one is given; a background or a tune the story
    // does not have is skipped.
    next();
    EXPECT_EQ(title(), "YOU");
    EXPECT_EQ(background()->name, "quay");
    // A character the story does not have is not shown; a kind this player does not show is passed over.
    next();
    EXPECT_EQ(title(), "GHOST");
    EXPECT_EQ(speaker(), nullptr);
    next();
    EXPECT_EQ(said(), "Storm.");
    // Index 4 is the VIDEO line, so one tap went from 3 to 5.
    EXPECT_EQ(story().currentLineIndex, 5);
    EXPECT_TRUE(log.contains("there is no background 7"));
    EXPECT_TRUE(log.contains("there is no character 5"));
}

TEST_F(BuiltInStoryTest, MusicChangesOnlyWhenALineNamesAnotherClipThanThePlayingOne) {
    open();
    driver.advance(3);
    EXPECT_EQ(audio->music(), "calm.mp3");
    // The count is taken after the wait, when the first tune is already playing, so a later
    // difference means a new start.
    const int afterFirst = musicStarts();
    next();  // music 0 again: it plays on
    next();  // music 9: there is none
    driver.advance(3);
    EXPECT_EQ(musicStarts(), afterFirst);
    next();  // music 1
    driver.advance(3);
    EXPECT_EQ(audio->music(), "storm.mp3");
    const int afterSwitch = musicStarts();
    // This tap already passes over the VIDEO line and lands on index 5, which names music 1 like
    // index 3 before it.
    next();
    next();  // music 1 again
    driver.advance(3);
    EXPECT_EQ(musicStarts(), afterSwitch);
}

TEST_F(BuiltInStoryTest, PickersRecordTheNameAndFaceAndChoicesFollowTheirConditions) {
    open();
    story().showNode(1, 0);
    settle();
    ASSERT_TRUE(driver.visible("BuiltInStory/NameCustomization"));
    ASSERT_EQ(driver.tap("BuiltInStory/NameCustomization/NameField"), TapResult::Tapped);
    ASSERT_TRUE(driver.type("Mara"));
    ASSERT_EQ(driver.tap("BuiltInStory/NameCustomization/Validate"), TapResult::Tapped);
    settle();
    EXPECT_EQ(story().playerName, "Mara");

    // The input's nextNodeId of -1 means the following node, so 1 leads to 2, the face picker.
    ASSERT_EQ(story().currentNodeIndex, 2);
    ASSERT_TRUE(driver.visible("BuiltInStory/CharacterCustomization"));
    // The picker starts on the first face, so one step selects face_b. Validate keeps the choice,
    // and the tap on the whole panel then lets the story go on.
    ASSERT_EQ(driver.tap("BuiltInStory/CharacterCustomization/Next"), TapResult::Tapped);
    settle();
    ASSERT_EQ(driver.tap("BuiltInStory/CharacterCustomization/TextPanel/Validate"), TapResult::Tapped);
    ASSERT_EQ(driver.tap("BuiltInStory/CharacterCustomization/TapButton"), TapResult::Tapped);
    settle();
    // The choice is stored under the line's type, with the chosen option's id as its value.
    EXPECT_EQ(story().playerCharacterChoices["FACE"], "face_b");
    EXPECT_EQ(story().currentNodeIndex, 3);
    EXPECT_EQ(title(), "MARA");
    ASSERT_NE(speaker(), nullptr);
    // The line's speaker is character 0, the player, so the face just picked has to appear as the
    // skeleton's one skin.
    EXPECT_EQ(speaker()->skins(), std::vector<std::string>{"face_b"});
    // The speaker's place is as wide as the screen, though the panel came back from the picker scaled down.
    EXPECT_EQ(driver.find(std::string(kCenter) + "/CharacterHolder/SkeletonHolder")->canvasRect().width,
              driver.find("BuiltInStory")->canvasRect().width);

    next();
    // Asked before the brave answer was recorded: the second branch, whose line index is clamped into its node.
    ASSERT_EQ(driver.tap(std::string(kCenter) + "/Choices/Choice1"), TapResult::Tapped);
    settle();
    // The answer asks for "brave", which is not recorded, so conditionFailNodeId 5 is taken
    // instead of nextNodeId 4. That node has a single line, so jumpIndex 9 becomes 0.
    EXPECT_EQ(story().currentNodeIndex, 5);
    EXPECT_EQ(story().currentLineIndex, 0);
    EXPECT_EQ(said(), "The end.");
    // The face gave 5 and the answer 10: a failed condition changes the route, but the points
    // still count.
    EXPECT_EQ(story().score, 5 + 10);

    // Jumping back to the question leaves the score and the recorded choices as they were, which
    // the sums below depend on.
    story().showNode(3, 1);
    settle();
    ASSERT_EQ(driver.tap(std::string(kCenter) + "/Choices/Choice0"), TapResult::Tapped);
    settle();
    // nextNodeId -1: the following node. "Brave" was recorded lower-cased, and the condition names it.
    EXPECT_EQ(story().choicesRecord,
              (std::map<std::string, std::string>{{"brave", "Brave"}, {"face_b", "face_b"}}));
    EXPECT_EQ(story().currentNodeIndex, 4);
    // This answer has the same condition, but "brave" is recorded by now, so nextNodeId 5 is
    // followed and not the fail node 3.
    ASSERT_EQ(driver.tap(std::string(kCenter) + "/Choices/Choice0"), TapResult::Tapped);
    settle();
    EXPECT_EQ(story().currentNodeIndex, 5);
    // The score is 5 + 10 + 30 + 10 = 55 by now, shown as a fill of 0.55, so the bar is full at
    // 100 points.
    EXPECT_FLOAT_EQ(driver.find(std::string("BuiltInStory/Progress/Fill"))->get<Image>()->fillAmount, 0.55f);
}

TEST_F(BuiltInStoryTest, TheStoryStopsPastItsLastNodeAndStepsBackNoFurtherThanItsFirstLine) {
    open();
    EXPECT_EQ(story().currentLineIndex, 0);
    // Stepping back from the very first line must leave the line and its text alone.
    ASSERT_EQ(driver.tap(std::string(kCenter) + "/TextHolder/BackButton"), TapResult::Tapped);
    settle();
    EXPECT_EQ(story().currentLineIndex, 0);
    EXPECT_EQ(said(), "Night.");
    story().showNode(5, 0);
    settle();
    next();
    // Past the last node there is no current node any more, while the last text stays on the
    // screen.
    EXPECT_EQ(story().currentNode, nullptr);
    EXPECT_EQ(said(), "The end.");
    // Both steps must cope with the null node and must not bring the story back to life.
    story().nextLine();
    story().previousLine();
    EXPECT_EQ(story().currentNode, nullptr);
}

TEST_F(BuiltInStoryTest, SidePanelsSlideInAndOutAndTheCentrePanelScales) {
    open();
    StoryManager& player = story();
    Node& right = player.right->node();
    Node& left = player.left->node();
    // The panels' offsets are given in tenths of the canvas height, so they are multiplied by this
    // unit to compare them with node positions.
    const float unit = driver.find("BuiltInStory")->canvasRect().height / 10;
    EXPECT_GT(player.xfrom, player.width);
    // The two panels mirror each other: the same distance is positive on the right and negative on
    // the left.
    EXPECT_FLOAT_EQ(right.rect.position.x, player.xfrom * unit);
    EXPECT_FLOAT_EQ(left.rect.position.x, -player.xfrom * unit);

    player.showRight();
    // Halfway through the slide the alpha must lie strictly between its ends, which shows a
    // gradual fade and not a jump.
    driver.advance(player.time / 2);
    EXPECT_GT(right.alpha, 0.0f);
    EXPECT_LT(right.alpha, 1.0f);
    // Together with the half before, this is one and a half times the duration, so the slide is
    // over and the exact end values can be compared.
    driver.advance(player.time);
    EXPECT_FLOAT_EQ(right.rect.position.x, player.xTo * unit);
    EXPECT_FLOAT_EQ(right.alpha, 1.0f);

    player.showLeft();
    driver.advance(player.time * 1.5);
    EXPECT_FLOAT_EQ(left.rect.position.x, -player.xTo * unit);
    player.hideLeft();
    driver.advance(player.time * 1.5);
    EXPECT_FLOAT_EQ(left.alpha, 0.0f);
    // A hidden panel is switched off as well as transparent.
    EXPECT_FALSE(left.activeSelf());

    player.hideCenter();
    driver.advance(player.time * 1.5);
    EXPECT_FALSE(player.center->node().activeSelf());
    player.showCenter();
    driver.advance(player.time * 1.5);
    EXPECT_TRUE(player.center->node().activeSelf());
    EXPECT_FLOAT_EQ(player.center->node().rect.scale.x, 1.0f);
}

TEST_F(BuiltInStoryTest, AStoryThatCannotBeReadSaysSoOnTheScreen) {
    LogCapture log;
    TempFolder broken;
    // The folder is written by hand, without the build step: its story names the background "quay"
    // but no quay.jpg lies beside it.
    broken.write("story.json", R"({"bgSprites": ["quay"], "StoryNodes": [{"name": "a", "lines": []}]})");
    open(broken.path());
    const std::string message = driver.text("BuiltInStory/Problem").value_or("");
    // The player sees the problem, with the file's name, on the screen, and the log names the same
    // file.
    EXPECT_NE(message.find("could not be read"), std::string::npos);
    EXPECT_NE(message.find("quay.jpg"), std::string::npos);
    EXPECT_TRUE(log.contains("quay.jpg"));
}

TEST(BuiltInStoryDocumentTest, RefusesWhatCannotBePlayedOrNamedAsAFile) {
    struct Case {
        const char* document;
        const char* problem;
    };
    // Each row pairs a document with a fragment its error must contain. Names become file names
    // such as quay.jpg, so one with a path separator is refused, and "DECISIVE " fails for its
    // trailing space.
    const Case cases[] = {
        {R"({"StoryNodes": []})", "no StoryNodes"},
        {R"({"bgSprites": ["../up"], "StoryNodes": [{"lines": []}]})", "not a file name"},
        {R"({"bgMusicList": ["a/b"], "StoryNodes": [{"lines": []}]})", "not a file name"},
        {R"({"characterList": [{"name": "A"}], "StoryNodes": [{"lines": []}]})", "needs a kind"},
        {R"({"StoryNodes": [{"name": "n", "lines": [{"type": "DECISIVE "}]}]})", "names no kind"},
        {R"([1])", "not an object"},
    };
    for (const Case& c : cases) {
        const auto read = readBuiltInStoryDocument(c.document);
        // Stops at a document that was wrongly accepted, because there would be no error to read
        // on the next line.
        ASSERT_FALSE(read) << c.document;
        EXPECT_NE(read.error().find(c.problem), std::string::npos) << read.error();
    }
    // Lower case is accepted for a type, unlike the stray space above. The second line is an empty
    // object and shows the defaults.
    const auto read = readBuiltInStoryDocument(R"({"StoryNodes": [{"name": "n", "lines": [{"type": "decisive",
        "choices": [{"id": "x", "nextNodeId": -1}]}, {}]}]})");
    ASSERT_TRUE(read);
    const StoryLine& first = read->story.StoryNodes[0].lines[0];
    EXPECT_EQ(first.type, StoryLineType::DECISIVE);
    ASSERT_TRUE(first.choices);
    EXPECT_EQ((*first.choices)[0].nextNodeId, -1);
    const StoryLine& second = read->story.StoryNodes[0].lines[1];
    // A line that leaves out its character or music gets -1, which is the narrator's id and no
    // index into either list.
    EXPECT_EQ(second.characterId, -1);
    EXPECT_EQ(second.musicId, -1);
    EXPECT_FALSE(second.choices);
}

}  // namespace
}  // namespace kav::test
