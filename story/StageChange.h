#pragma once

#include <string>

#include "story/data/SpeakerResolution.h"

namespace kav {

// What the stage shows when the next speaker is set up.
struct StageState {
    std::string characterName;  // the speaker standing there
    std::string title;          // the upper-cased title of the line shown before
    bool changing = false;      // the stage was cleared or its view replaced: the next speaker enters anew
};

enum class StageSpeaker { Still, Silhouette, Skeleton };

// How the stage goes from what it shows to a line's speaker.
struct StageChange {
    StageSpeaker speaker = StageSpeaker::Skeleton;
    bool changes = false;        // a skeletal speaker changes, or the background faded: it leaves while the line waits
    bool replaces = false;       // another speaker: a skeletal one's view goes, a still one's holder is hidden
    bool wasSilhouette = false;  // a silhouette stood there: the skin is put on again
    bool enters = false;         // the speaker comes onto the stage, and the background slides
    bool fromLeft = false;       // the player comes from the left, anyone else from the right
    bool kid = false;            // a kid stands lower
    std::string skin;            // the skin a skeletal speaker asks for, before the chapter's fallbacks
    friend bool operator==(const StageChange&, const StageChange&) = default;
};

// `kind` is the speaker's skeleton kind ("male", "female", "kid").
StageChange planStageChange(const SetupCharacter& speaker, const StageState& stage, const std::string& kind);

}  // namespace kav
