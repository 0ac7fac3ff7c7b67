#pragma once

#include <string>
#include <variant>

#include "platform/data/TextMap.h"
#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// What the story player knows when it resolves a line's speaker.
struct SpeakerContext {
    TextMap playerCharacterChoices;    // the player's picks: "PLAYER_CHARACTER", "FACE", ...
    TextMap playerCharacterCondition;  // skin on the player's lines -> skin, or "start"
    TextMap otherCharacterCondition;   // character id + "_" + skin -> skin
    std::string pcOutfitPrefix;        // "PC_OUTFIT-" once an outfit was picked here
    int characterIdChosen = 0;
    std::string playerCharacterId;
    bool isTutorial = false;
};

// One instruction for the stage.
struct SetupCharacter {
    std::string characterName;
    std::string skin;
    std::string expression;
    bool skinNameComplete = false;
    bool silhouette = false;
    bool staticCh = false;
    bool backgroundFaded = false;
    std::string characterTitle;
    bool removeSkeletonFirst = false;  // a still picture on the dialogue path replaces the skeleton
    friend bool operator==(const SetupCharacter&, const SetupCharacter&) = default;
};
struct ClearStage {
    friend bool operator==(const ClearStage&, const ClearStage&) = default;
};
struct StageUnchanged {
    friend bool operator==(const StageUnchanged&, const StageUnchanged&) = default;
};
// A pick or name the line needs is missing: the line stops there.
struct SpeakerFailure {
    std::string reason;
    friend bool operator==(const SpeakerFailure&, const SpeakerFailure&) = default;
};
using StageInstruction = std::variant<SetupCharacter, ClearStage, StageUnchanged, SpeakerFailure>;

// The speaker title a line shows: its character name, "you" for the player.
std::string speakerTitle(const std::string& characterName);

// Turns a line into exactly one instruction for the stage. `decisionPath` is true for DECISIVE and DECISIVETHOUGHT
// lines; `backgroundFaded` is the line's faded mark.
StageInstruction resolveSpeaker(const StoryLineSerialized& line, const SpeakerContext& context, bool decisionPath,
                                bool backgroundFaded);

}  // namespace kav
