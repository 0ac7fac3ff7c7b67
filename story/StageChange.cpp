/*
 * Works out, without touching the stage, how it must go from its present speaker to the next one.
 */
#include "story/StageChange.h"

#include "core/utility/TextFormat.h"

namespace kav {

StageChange planStageChange(const SetupCharacter& speaker, const StageState& stage, const std::string& kind) {
    StageChange change;
    // A still picture wins when a speaker is marked both still and silhouette.
    change.speaker = speaker.staticCh     ? StageSpeaker::Still
                     : speaker.silhouette ? StageSpeaker::Silhouette
                                          : StageSpeaker::Skeleton;
    const bool other = speaker.characterName != stage.characterName;
    if (change.speaker == StageSpeaker::Still) {
        change.replaces = other;
    } else {
        // A silhouette is never the same speaker twice.
        change.replaces = other || speaker.characterName == "silhouette";
        change.changes = change.replaces || speaker.backgroundFaded;
    }
    change.wasSilhouette = stage.characterName == "silhouette";
    const std::string title = Utility::toUpperAscii(speaker.characterTitle);
    // The stage's title is already in upper case, so the new one is raised before comparing;
    // otherwise the same title could count as a change.
    change.enters = stage.changing || change.replaces || speaker.backgroundFaded || stage.title != title;
    change.fromLeft = speaker.characterName.empty() || title == "YOU";
    change.kid = kind == "kid";
    // For a character "mia" with no skin named this gives "mia_normal"; a complete skin name goes
    // without the prefix.
    if (change.speaker == StageSpeaker::Skeleton)
        change.skin = (speaker.skinNameComplete ? "" : speaker.characterName + "_") +
                      (speaker.skin.empty() ? "normal" : speaker.skin);
    return change;
}

}  // namespace kav
