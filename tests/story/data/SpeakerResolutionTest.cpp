/*
 * Checks how resolveSpeaker turns one serialized line and the player's picks into a stage
 * instruction: a character setup, a cleared stage, an unchanged stage or a failure. Small builders
 * make the lines and the expected setups, and one table pairs them with contexts that differ only
 * in the picks made and the tutorial flag. A second test covers the title shown for a speaker.
 */
#include <gtest/gtest.h>

#include "story/data/SpeakerResolution.h"
#include "support/KeptText.h"

namespace kav {
namespace {

// The expression is always "smile" here and in setup(), so a case differs from its expectation
// only in what it sets itself. A filled statics makes the line show a still picture.
StoryLineSerialized line(std::string name, std::string id, std::string skin, std::string statics = "") {
    StoryLineSerialized l;
    l.characterName = test::kept(name);
    l.characterId = test::kept(id);
    l.skin = test::kept(skin);
    l.expression = "smile";
    l.staticCharacter = test::kept(statics);
    return l;
}

// The title defaults to "Tom" because most cases use that as the line's character name; it is the
// line's name that ends up there, not the id.
SetupCharacter setup(std::string name, std::string skin, bool complete, bool faded, std::string title = "Tom") {
    SetupCharacter s;
    s.characterName = std::move(name);
    s.skin = std::move(skin);
    s.expression = "smile";
    s.skinNameComplete = complete;
    s.backgroundFaded = faded;
    s.characterTitle = std::move(title);
    return s;
}

TEST(SpeakerResolution, EachLineGivesOneInstructionByTheFirstCaseThatHolds) {
    // Base context with no player choices. The chosen character 2 is what puts "-AV1" behind
    // outfit and plain player skins, one less than the number.
    SpeakerContext picks;
    picks.playerCharacterId = "player_f";
    picks.characterIdChosen = 2;
    // The key is the character id and the line's skin joined by an underscore, so "keeper_tom"
    // with "storm" finds "keeper_tom_wet".
    picks.otherCharacterCondition = {{"keeper_tom_storm", "keeper_tom_wet"}};
    // Player conditions are keyed by the skin alone. "storm_gear" leads to "start", which must
    // then be handled like a start skin and show the picked character.
    picks.playerCharacterCondition = {{"work_apron", "apron_blue"}, {"storm_gear", "start"}};

    SpeakerContext faceAndOutfit = picks;
    faceAndOutfit.playerCharacterChoices = {{"FACE", "player_f_freckles"}, {"OUTFIT", "coat"}};
    SpeakerContext outfitOnly = picks;
    outfitOnly.playerCharacterChoices = {{"OUTFIT", "coat"}};
    SpeakerContext characterOnly = picks;
    characterOnly.playerCharacterChoices = {{"PLAYER_CHARACTER", "player_f_02"}};
    SpeakerContext tutorial = characterOnly;
    tutorial.isTutorial = true;

    // The still picture's name takes the character's place: the id "keeper_tom" and the skin
    // "normal" of the line leave no trace, and the expression is empty.
    SetupCharacter still = setup("lh_radio", "", false, true);
    still.expression.clear();
    still.staticCh = true;
    still.removeSkeletonFirst = true;
    SetupCharacter silhouette = setup("silhouette", "kid", false, true, "Someone");
    silhouette.silhouette = true;

    struct Case {
        const char* name;
        StoryLineSerialized line;
        // A reference, so the contexts above must outlive the table.
        const SpeakerContext& context;
        bool decision;
        StageInstruction expected;
    };
    // With the pick "player_f_02" the id and its underscore are removed, leaving skin "02".
    // Without a pick, a "player" skin leaves the stage unchanged, but a "start" skin is a failure.
    // The plain player line fades the background only on a decision.
    const Case cases[] = {
        {"still picture", line("Tom", "keeper_tom", "normal", "lh_radio"), picks, false, still},
        {"narration", line("", "", ""), picks, false, ClearStage{}},
        {"player without skin", line("Player", "player", ""), picks, false, ClearStage{}},
        {"face before outfit", line("Tom", "player", "player"), faceAndOutfit, false,
         setup("player_f", "player_f_freckles", true, true)},
        {"outfit with variant", line("Tom", "player", "player"), outfitOnly, false,
         setup("player_f", "coat-AV1", true, true)},
        {"chosen character, id removed", line("Tom", "player", "player"), characterOnly, false,
         setup("player_f", "02", false, true)},
        {"start skin", line("Tom", "player", "start"), characterOnly, false, setup("player_f", "02", false, true)},
        {"no picks", line("Tom", "player", "player"), picks, false, StageUnchanged{}},
        {"start without pick", line("Tom", "player", "start"), picks, false,
         SpeakerFailure{"no PLAYER_CHARACTER pick for a \"start\" skin"}},
        {"condition on start", line("Tom", "player", "storm_gear"), characterOnly, false,
         setup("player_f", "02", false, true)},
        {"condition skin", line("Tom", "player", "work_apron"), picks, false,
         setup("player_f", "apron_blue-AV1", false, true)},
        {"tutorial", line("Tom", "player_m", "normal"), tutorial, false, setup("player_m", "normal", false, false)},
        {"plain player line", line("Tom", "player", "happy"), picks, false,
         setup("player_f", "happy-AV1", false, false)},
        {"plain player on decision", line("Tom", "player", "happy"), picks, true,
         setup("player_f", "happy-AV1", false, true)},
        {"other with condition", line("Tom", "keeper_tom", "storm"), picks, false,
         setup("keeper_tom", "keeper_tom_wet", false, true)},
        {"other on decision", line("Tom", "keeper_tom", "storm"), picks, true,
         setup("keeper_tom", "storm", false, true)},
        {"silhouette", line("Someone", "silhouette", "kid"), picks, false, silhouette},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveSpeaker(c.line, c.context, c.decision, true), c.expected) << c.name;
}

TEST(SpeakerResolution, ThePlayerIsCalledYou) {
    // The comparison ignores letter case but needs the whole name, so "Players" below keeps its
    // own title.
    for (const char* name : {"player", "PLAYER", "Player"}) EXPECT_EQ(speakerTitle(name), "you") << name;
    EXPECT_EQ(speakerTitle("Mayor Ann"), "Mayor Ann");
    EXPECT_EQ(speakerTitle("Players"), "Players");
}

}  // namespace
}  // namespace kav
