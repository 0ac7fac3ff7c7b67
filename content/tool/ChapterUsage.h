#pragma once

#include <map>
#include <set>
#include <string>

#include "story/StoryDataStorageSerialized.h"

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

// Skin names follow the stage's naming: a character's skin is its id + "_" + the line's skin ("normal" when
// empty), and so are the skins of its rules in storyCharacterConditions. A player line's skin is made for
// every player id of genders, bare and with the variant suffixes "-AV0" to "-AV2", and also under the line's
// own id (the tutorial's form). Every id of genders gets its "_normal" skin. Lines with "player" or "start"
// skins show the picks: the choice ids of the picker lines (PLAYER_CHARACTER, OUTFIT, FACE), made for every
// player id bare and after the id, each also with the variant suffixes. The picker itself dresses every player
// character: FACE lines in "Outfits/Outfit_Default", OUTFIT lines as "PC_OUTFIT-<id>-AV0" to "-AV2", with the
// animations "normal" and "smile".
ChapterUsage chapterUsageOf(const StoryDataStorageSerialized& document);

}  // namespace kav
