#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// What the lines of one character kind ask of its skeleton.
struct CharacterKindUsage {
    std::set<std::string> skins;
    std::set<std::string> animations;  // the expressions, and "idle"
};

// Every file name a chapter document asks its folder for.
struct ChapterUsage {
    std::set<std::string> backgrounds;                // names of bgSprites and the lines' bgId
    std::set<std::string> music;                      // names of bgMusic and the lines' musicId
    std::set<std::string> speakers;                   // the lines' staticCharacter
    std::map<std::string, CharacterKindUsage> kinds;  // "male", "female", "kid" as genders uses them
};

// A line of a character picker (PLAYER_CHARACTER, OUTFIT, FACE and their thought forms), with its kind in capitals.
struct PickerLine {
    std::string upperType;
    std::vector<StoryChoiceSerialized> choices;
};

// The picker lines of a chapter, in document order.
std::vector<PickerLine> pickerLinesOf(const StoryDataStorageSerialized& document);

// Skin names follow the stage's naming: a character's skin is its id + "_" + the line's skin ("normal" when
// empty), and so are the skins of its rules in storyCharacterConditions. A player line's skin is made for
// every player id of genders, bare and with the variant suffixes "-AV0" to "-AV2", and also under the line's
// own id (the tutorial's form). Every id of genders gets its "_normal" skin. Lines with "player" or "start"
// skins show the picks: the choice ids of the picker lines (PLAYER_CHARACTER, OUTFIT, FACE), made for every
// player id bare and after the id, each also with the variant suffixes. The picker itself dresses every player
// character: FACE lines in "Outfits/Outfit_Default", OUTFIT lines as "PC_OUTFIT-<id>-AV0" to "-AV2", with the
// animations "normal" and "smile". The looks picked in one chapter of a story show in its later ones, so
// `storyPickers`, the picker lines of every chapter of the story, are made for as if the chapter had them.
ChapterUsage chapterUsageOf(const StoryDataStorageSerialized& document, std::span<const PickerLine> storyPickers = {});

}  // namespace kav
