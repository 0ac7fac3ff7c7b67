/*
 * Checks how a story line is shown, in two steps: linePath picks the path from the line's kind,
 * then presentLine works out the title, layout, icons, bubble and ending for that path. The first
 * test covers paths and endings, the second whole presentations. The result also depends on
 * whether the speaker is on the stage and on the title shown before.
 */
#include <gtest/gtest.h>

#include "story/LinePresentation.h"
#include "support/KeptText.h"

namespace kav {
namespace {

StoryLineSerialized line(std::string type, std::string subType = "", std::string characterId = "tom") {
    StoryLineSerialized l;
    l.type = test::kept(type);
    l.subType = test::kept(subType);
    l.characterId = test::kept(characterId);
    return l;
}

// A name picker is told from other inputs by its first choice, whose input is "playername". The
// bare INPUT line in the table has no choices and ends in PickerTap.
StoryLineSerialized nameInput() {
    StoryLineSerialized l = line("input");
    l.choices.push_back({});
    l.choices[0].input = "playername";
    return l;
}

TEST(LinePresentation, EachKindTakesItsPathAndEnding) {
    struct Case {
        StoryLineSerialized line;
        bool successExit;
        LinePath path;
        LineEnding ending;
    };
    // Kinds are matched in either letter case, and an empty or unknown kind falls to the common
    // path with a continue tap. A plain EXIT finishes the chapter unless successExit is set; then
    // it fails it.
    const Case cases[] = {
        {line("EXIT_SUCCESS"), false, LinePath::FinishChapter, LineEnding::ContinueTap},
        {line("exit"), false, LinePath::FinishChapter, LineEnding::ContinueTap},
        {line("EXIT"), true, LinePath::FailChapter, LineEnding::ContinueTap},
        {line("EXIT_FAIL"), false, LinePath::FailChapter, LineEnding::ContinueTap},
        {line("DECISIVE"), false, LinePath::Decision, LineEnding::Choices},
        {line("decisivethought"), false, LinePath::Decision, LineEnding::Choices},
        {line(""), false, LinePath::Common, LineEnding::ContinueTap},
        {line("SYSTEM"), false, LinePath::Common, LineEnding::ContinueTap},
        {line("no such kind"), false, LinePath::Common, LineEnding::ContinueTap},
        {line("WHISPER"), false, LinePath::Common, LineEnding::ContinueTap},
        {line("PLAYER_CHARACTER"), false, LinePath::Common, LineEnding::CharacterPicker},
        {line("PLAYER_CHARACTERTHOUGHT"), false, LinePath::Common, LineEnding::CharacterPicker},
        {nameInput(), false, LinePath::Common, LineEnding::NamePicker},
        {line("INPUT"), false, LinePath::Common, LineEnding::PickerTap},
        {line("FACE"), false, LinePath::Common, LineEnding::PickerTap},
        {line("OUTFIT"), false, LinePath::Common, LineEnding::PickerTap},
        {line("OUTFITTHOUGHT"), false, LinePath::Common, LineEnding::PickerTap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.type);
        const LinePath path = linePath(c.line, c.successExit);
        EXPECT_EQ(path, c.path);
        // Lines that end the chapter are not presented here, so the ending in their table rows is
        // not compared.
        if (path == LinePath::Decision || path == LinePath::Common) {
            EXPECT_EQ(presentLine(c.line, path, "Tom", true, "TOM").ending, c.ending);
        }
    }
}

// The braces fill LinePresentation by position, so the arguments must follow the order of its
// fields; two swapped flags would still compile.
LinePresentation shown(std::string title, bool narration, bool dots, bool again, bool narrationIcons,
                       LineIcons icons = {}, bool bubble = false, LineEnding ending = LineEnding::ContinueTap) {
    return {std::move(title), narration, dots, again, narrationIcons, icons, bubble, ending};
}

TEST(LinePresentation, TheLayoutIconsAndBubbleFollowTheStageAndTheKind) {
    struct Case {
        const char* name;
        StoryLineSerialized line;
        std::string title;
        bool onStage;
        LinePresentation expected;
    };
    const LineIcons none, whisper{.whisper = true}, chat{.chat = true}, video{.video = true}, door{.door = true};
    // A title other than the earlier "TOM" sets the again flag only if the line names a character:
    // mia does, the still picture with its empty id does not. Common lines use narration icons
    // when off the stage, decisions when they have no speaker. A thought loses its bubble in
    // narration, while a thinking decision keeps it.
    const Case cases[] = {
        {"a speaker, as before", line("REGULAR"), "Tom", true, shown("TOM", false, false, false, false, none, false)},
        {"another speaker comes anew", line("REGULAR", "", "mia"), "Mia", true,
         shown("MIA", false, false, true, false)},
        {"a still picture keeps its box", line("REGULAR", "", ""), "Mia", true,
         shown("MIA", false, false, false, false)},
        {"narration", line("", "", ""), "you", false, shown("YOU", true, false, false, true)},
        {"a lesson's title is dots", line("", "", ""), "lesson", false, shown("LESSON", true, true, false, true)},
        {"a thought on the stage", line("THOUGHT"), "Tom", true, shown("TOM", false, false, false, false, none, true)},
        {"a thought by its sub-kind", line("CHAT", "thought"), "Tom", true,
         shown("TOM", false, false, false, false, chat, true)},
        {"no bubble in narration", line("THOUGHT"), "Tom", false, shown("TOM", true, false, false, true)},
        {"a whisper in narration", line("WHISPER"), "Tom", false, shown("TOM", true, false, false, true, whisper)},
        {"a door on the stage", line("DOOR"), "Tom", true, shown("TOM", false, false, false, false, door)},
        {"a decision shows its sub-kind's icon", line("DECISIVE", "VIDEO"), "Tom", true,
         shown("TOM", false, false, false, false, video, false, LineEnding::Choices)},
        {"a decision's icons follow its speaker, not the stage", line("DECISIVE", "CHAT", ""), "Tom", true,
         shown("TOM", false, false, false, true, chat, false, LineEnding::Choices)},
        {"a thinking decision", line("DECISIVETHOUGHT", "WHISPER"), "Tom", false,
         shown("TOM", true, false, false, false, whisper, true, LineEnding::Choices)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case here is an exit line, so successExit is simply passed as false.
        EXPECT_EQ(presentLine(c.line, linePath(c.line, false), c.title, c.onStage, "TOM"), c.expected);
    }
}

}  // namespace
}  // namespace kav
