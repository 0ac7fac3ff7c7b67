/*
 * Checks how planStageChange compares the next speaker with what the stage shows and decides who
 * leaves, who enters and which skin is asked for. The expected changes are built first, each from
 * a default StageChange with only the differing fields set. The table then pairs them with a
 * speaker, a stage and a kind.
 */
#include <gtest/gtest.h>

#include "story/StageChange.h"

namespace kav {
namespace {

// The default title "Tom" differs from the stage's "TOM" only in letter case and counts as the
// same title.
SetupCharacter speaker(std::string name, std::string skin = "", std::string title = "Tom") {
    SetupCharacter s;
    s.characterName = std::move(name);
    s.skin = std::move(skin);
    s.characterTitle = std::move(title);
    return s;
}

// Changes and returns its own copy, so one table row cannot affect another. The lambdas passed in
// must capture nothing, as change is a plain function pointer.
SetupCharacter with(SetupCharacter s, void (*change)(SetupCharacter&)) {
    change(s);
    return s;
}

TEST(StageChange, EachSpeakerLeavesEntersAndAsksForItsSkinByWhatTheStageShows) {
    // The last value marks a cleared stage; with true there, even the same speaker has to enter
    // again.
    const StageState tomThere{"keeper_tom", "TOM", false};
    struct Case {
        const char* name;
        SetupCharacter speaker;
        StageState stage;
        std::string kind;
        StageChange expected;
    };
    const auto skeleton = [](bool changes, bool replaces, bool enters, std::string skin) {
        StageChange c;
        c.changes = changes;
        c.replaces = replaces;
        c.enters = enters;
        c.skin = std::move(skin);
        return c;
    };
    // The changes flag stays false for a still picture, even when it replaces another speaker.
    StageChange stillAnna;
    stillAnna.speaker = StageSpeaker::Still;
    stillAnna.replaces = stillAnna.enters = true;
    StageChange stillAgain;
    stillAgain.speaker = StageSpeaker::Still;
    StageChange silhouette;
    // No skin is set: a silhouette asks for none, although its speaker carries "male" as skin.
    silhouette.speaker = StageSpeaker::Silhouette;
    silhouette.changes = silhouette.replaces = silhouette.enters = true;
    StageChange afterSilhouette = skeleton(true, true, true, "keeper_tom_normal");
    afterSilhouette.wasSilhouette = true;
    // A complete skin name is used as it stands, where others get the speaker's name in front, as
    // in "keeper_tom_smile".
    StageChange player = skeleton(true, true, true, "coat-AV1");
    player.fromLeft = true;
    StageChange kid = skeleton(true, true, true, "lily_happy");
    kid.kid = true;

    // An empty skin becomes "normal", so keeper_tom asks for "keeper_tom_normal". A speaker who
    // stays still asks for a skin, since the mood may differ. A new title sets only enters; a
    // faded background sets changes and enters but not replaces.
    const Case cases[] = {
        {"the same speaker stays", speaker("keeper_tom", "smile"), tomThere, "male",
         skeleton(false, false, false, "keeper_tom_smile")},
        {"its title changed: it enters again", speaker("keeper_tom", "", "Keeper"), tomThere, "male",
         skeleton(false, false, true, "keeper_tom_normal")},
        {"a cleared stage: it enters again",
         speaker("keeper_tom"),
         {"keeper_tom", "TOM", true},
         "male",
         skeleton(false, false, true, "keeper_tom_normal")},
        {"a faded background: it leaves and enters, keeping its view",
         with(speaker("keeper_tom"), [](SetupCharacter& s) { s.backgroundFaded = true; }), tomThere, "male",
         skeleton(true, false, true, "keeper_tom_normal")},
        {"another speaker replaces it", speaker("lily", "happy", "Lily"), tomThere, "kid", kid},
        {"the player comes from the left with a complete skin name",
         with(speaker("player_f", "coat-AV1", "you"), [](SetupCharacter& s) { s.skinNameComplete = true; }), tomThere,
         "female", player},
        {"a silhouette is never the same twice",
         with(speaker("silhouette", "male", "Stranger"), [](SetupCharacter& s) { s.silhouette = true; }),
         {"silhouette", "STRANGER", false},
         "male",
         [&] {
             // Name and title match the stage here, yet everything is replaced as for a newcomer;
             // only wasSilhouette differs from the first silhouette plan.
             StageChange again = silhouette;
             again.wasSilhouette = true;
             return again;
         }()},
        {"after a silhouette the skin goes on again",
         speaker("keeper_tom"),
         {"silhouette", "TOM", false},
         "male",
         afterSilhouette},
        {"a still picture of another",
         with(speaker("anna", "", "Anna"), [](SetupCharacter& s) { s.staticCh = true; }),
         {"keeper_tom", "ANNA", false},
         "",
         stillAnna},
        {"the same still picture",
         with(speaker("anna", "", "Anna"), [](SetupCharacter& s) { s.staticCh = true; }),
         {"anna", "ANNA", false},
         "",
         stillAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planStageChange(c.speaker, c.stage, c.kind), c.expected);
    }
}

}  // namespace
}  // namespace kav
