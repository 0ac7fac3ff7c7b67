/*
 * Decides from a line's kind text where the line leads and how the panel draws it. A caller gets
 * the path from linePath and passes it to presentLine, which treats Decision differently from the
 * rest. Both reduce the kind text through the same fallback to REGULAR, so an unknown kind still
 * gets a path and an ending. Nothing is stored between calls; the previous title comes in as an
 * argument.
 */
#include "story/LinePresentation.h"

#include <optional>

#include "core/utility/TextFormat.h"

namespace kav {
namespace {

StoryLineType kindOf(const std::string& type) {
    if (type.empty()) return StoryLineType::REGULAR;
    const std::optional<StoryLineType> kind = matchStoryLineType(type);
    if (!kind || *kind == StoryLineType::SYSTEM) return StoryLineType::REGULAR;
    return *kind;
}

LineEnding commonEnding(const StoryLineSerialized& line, StoryLineType kind) {
    switch (kind) {
        case StoryLineType::PLAYER_CHARACTER:
        case StoryLineType::PLAYER_CHARACTERTHOUGHT: return LineEnding::CharacterPicker;
        // Only an INPUT line whose first choice asks for "playername" gets the name picker.
        case StoryLineType::INPUT: return isNameInput(line) ? LineEnding::NamePicker : LineEnding::PickerTap;
        case StoryLineType::FACE:
        case StoryLineType::OUTFIT:
        case StoryLineType::OUTFITTHOUGHT: return LineEnding::PickerTap;
        default: return LineEnding::ContinueTap;
    }
}

}  // namespace

// Unknown text gives an empty optional, which equals no kind. Unlike kindOf, there is no fallback
// to REGULAR.
bool isLineKind(const std::string& type, StoryLineType kind) { return matchStoryLineType(type) == kind; }

bool isNameInput(const StoryLineSerialized& line) {
    return isLineKind(line.type, StoryLineType::INPUT) && !line.choices.empty() &&
           line.choices[0].input == "playername";
}

LinePath linePath(const StoryLineSerialized& line, bool successExit) {
    switch (kindOf(line.type)) {
        case StoryLineType::EXIT_SUCCESS_: return LinePath::FinishChapter;
        // The same EXIT line finishes a chapter without a success ending and fails one that has
        // it.
        case StoryLineType::EXIT: return successExit ? LinePath::FailChapter : LinePath::FinishChapter;
        case StoryLineType::EXIT_FAIL: return LinePath::FailChapter;
        case StoryLineType::DECISIVE:
        case StoryLineType::DECISIVETHOUGHT: return LinePath::Decision;
        default: return LinePath::Common;
    }
}

LinePresentation presentLine(const StoryLineSerialized& line, LinePath path, const std::string& title, bool onStage,
                             const std::string& previousTitle) {
    const bool decision = path == LinePath::Decision;
    const StoryLineType kind = kindOf(line.type);
    LinePresentation shown;
    shown.title = Utility::toUpperAscii(title);
    shown.narration = !onStage;
    shown.titleDots = shown.title == "SYSTEM" || shown.title == "LESSON" || shown.title == "TIPS";
    // Compares upper-cased titles, so previousTitle must be upper-cased too, or the same speaker's
    // box would appear anew on each line.
    shown.dialogueAgain = onStage && !line.characterId.empty() && shown.title != previousTitle;
    // A decision shows the icons of its sub-kind, on the layout its speaker would have.
    shown.narrationIcons = decision ? line.characterId.empty() : !onStage;
    const std::string& iconKind = decision ? line.subType : line.type;
    shown.icons = {isLineKind(iconKind, StoryLineType::WHISPER), isLineKind(iconKind, StoryLineType::CHAT),
                   isLineKind(iconKind, StoryLineType::VIDEO), isLineKind(iconKind, StoryLineType::DOOR)};
    // A THOUGHT sub-kind turns the bubble on whatever the main kind, except on a common line in
    // the narration layout, where it stays off.
    const bool thoughtSub = isLineKind(line.subType, StoryLineType::THOUGHT);
    if (decision)
        shown.bubble = kind == StoryLineType::DECISIVETHOUGHT || thoughtSub;
    else if (!shown.narrationIcons)
        shown.bubble = kind == StoryLineType::THOUGHT || kind == StoryLineType::OUTFITTHOUGHT ||
                       kind == StoryLineType::PLAYER_CHARACTERTHOUGHT || thoughtSub;
    shown.ending = decision ? LineEnding::Choices : commonEnding(line, kind);
    return shown;
}

}  // namespace kav
