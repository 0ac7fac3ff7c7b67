/*
 * Turns a confirmed pre-made character into what the story keeps. The option's id gives the
 * number, the picks are updated with both, and the pending record is then filled from those same
 * picks.
 */
#include "story/PlayerCharacterCommit.h"

#include "core/player/PlayerRecordJson.h"
#include "platform/data/Json.h"
#include "story/data/WholeNumbers.h"

namespace kav {

std::optional<int> characterNumberOf(std::string_view choiceId) {
    // Two characters are tried first, so an id ending in "12" gives 12 and not 2.
    if (choiceId.size() >= 2)
        if (const std::optional<int> two = strictInt(choiceId.substr(choiceId.size() - 2))) return two;
    if (choiceId.empty()) return std::nullopt;
    return strictInt(choiceId.substr(choiceId.size() - 1));
}

PlayerCharacterCommit playerCharacterCommit(const StoryChoiceSerialized& choice, TextMap choices, int chapterIndex,
                                            const std::string& gender) {
    PlayerCharacterCommit commit;
    commit.characterNumber = characterNumberOf(choice.id);
    choices["PLAYER_CHARACTER"] = choice.id;
    // No number: the picks keep no stale one from an earlier pick.
    if (commit.characterNumber)
        choices["characterIdChosen"] = std::to_string(*commit.characterNumber);
    else
        choices.erase("characterIdChosen");
    // Written out only after the number is set or erased, so the record and commit.choices hold
    // the same picks; the map is moved away last.
    commit.record.choices = dumpJson(textMapJson(choices));
    commit.record.recordKey = "ch_" + std::to_string(chapterIndex) + "_" + choice.id;
    if (choice.playername.empty()) {
        commit.record.gender = gender.empty() ? "none" : gender;
    } else {
        commit.record.hasName = true;
        commit.record.name = choice.playername;
    }
    commit.choices = std::move(choices);
    return commit;
}

}  // namespace kav
