#pragma once

#include <string>

#include "story/data/StoryDataStorageSerialized.h"
#include "story/data/StoryLineType.h"

namespace kav {

// Where a line of a chapter leads: the chapter's end, its choices, or a tap or picker after its text.
enum class LinePath { FinishChapter, FailChapter, Decision, Common };

// What ends the wait on a line that stands on the stage.
enum class LineEnding { Choices, ContinueTap, PickerTap, CharacterPicker, NamePicker };

struct LineIcons {
    bool whisper = false;
    bool chat = false;
    bool video = false;
    bool door = false;
    friend bool operator==(const LineIcons&, const LineIcons&) = default;
};

// How the panel shows a line once its speaker stands on the stage.
struct LinePresentation {
    std::string title;            // upper-cased
    bool narration = false;       // the narration layout: nobody stands on the stage
    bool titleDots = false;       // a narration titled SYSTEM, LESSON or TIPS shows "..." in place of the title
    bool dialogueAgain = false;   // another speaker's dialogue box appears anew
    bool narrationIcons = false;  // the kind icons of the narration layout rather than the dialogue's
    LineIcons icons;
    bool bubble = false;  // the thought bubble
    LineEnding ending = LineEnding::ContinueTap;
    friend bool operator==(const LinePresentation&, const LinePresentation&) = default;
};

// Whether a downloaded line's kind text names `kind`.
bool isLineKind(const std::string& type, StoryLineType kind);
// A line that asks the player's name.
bool isNameInput(const StoryLineSerialized& line);

// The path of a line by its kind: an EXIT fails a chapter that has a success ending; SYSTEM and unknown kinds
// play as regular lines.
LinePath linePath(const StoryLineSerialized& line, bool successExit);

// `title` is the speaker's title, `onStage` whether a character stands on the stage, `previousTitle` the
// upper-cased title of the line shown before.
LinePresentation presentLine(const StoryLineSerialized& line, LinePath path, const std::string& title, bool onStage,
                             const std::string& previousTitle);

}  // namespace kav
