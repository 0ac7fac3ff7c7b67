/*
 * Decides what the stage does for one line: show a character, clear, stay as it is, or stop with a
 * reason. Static pictures are settled first, then lines that clear the stage, then the player's
 * lines, and last everyone else. The player's skin comes from the picks, from a condition or from
 * the line itself, while other characters use the line's skin or its conditional replacement.
 * Nothing is kept between calls; the answer depends on the line, the context and the two flags.
 */
#include "story/data/SpeakerResolution.h"

#include <algorithm>
#include <optional>

namespace kav {
namespace {

std::string upperAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

// Null means the pick was never made; a pick stored as an empty text is still found and counts as
// made. The pointer leads into the context's map, so it must not outlive it.
const std::string* pick(const SpeakerContext& context, const char* key) {
    const auto found = context.playerCharacterChoices.find(key);
    return found == context.playerCharacterChoices.end() ? nullptr : &found->second;
}

// Character number 3 gives "-AV2".
std::string variantSuffix(const SpeakerContext& context) {
    return "-AV" + std::to_string(context.characterIdChosen - 1);
}

void removeAll(std::string& text, const std::string& part) {
    // An empty part would be found at the same place again and again without shortening the text,
    // so the loop would never end.
    if (part.empty()) return;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// Without an outfit pick the stage prefixes the character id itself, so the skin must not carry it.
std::string shortPlayerSkin(std::string skin, const SpeakerContext& context) {
    // With id "player1" and no outfit pick, "player1_smile" becomes "smile".
    if (!pick(context, "OUTFIT")) removeAll(skin, context.playerCharacterId + "_");
    return skin;
}

// The player's look from the picks; nullopt when there is nothing to show.
std::optional<std::string> playerSkinFromPicks(const std::string& lineSkin, const SpeakerContext& context) {
    // "start" looks at the character pick alone, so a face or outfit picked later does not change
    // it.
    if (lineSkin == "start") {
        const std::string* character = pick(context, "PLAYER_CHARACTER");
        return character ? std::optional(shortPlayerSkin(*character, context)) : std::nullopt;
    }
    // The first pick found wins: face, then outfit, then character. A face therefore hides an
    // outfit picked as well.
    if (const std::string* face = pick(context, "FACE")) return shortPlayerSkin(*face, context);
    if (const std::string* outfit = pick(context, "OUTFIT"))
        return context.pcOutfitPrefix + *outfit + variantSuffix(context);
    if (const std::string* character = pick(context, "PLAYER_CHARACTER")) return shortPlayerSkin(*character, context);
    return std::nullopt;
}

SetupCharacter character(std::string name, std::string skin, const StoryLineSerialized& line, bool faded) {
    SetupCharacter setup;
    setup.characterName = std::move(name);
    setup.skin = std::move(skin);
    setup.expression = line.expression;
    setup.backgroundFaded = faded;
    setup.characterTitle = speakerTitle(line.characterName);
    return setup;
}

StageInstruction playerLine(const StoryLineSerialized& line, const SpeakerContext& context, bool decisionPath,
                            bool faded) {
    // Goes with shortPlayerSkin: once an outfit is picked the id stays in the skin, so the name is
    // marked complete and the stage adds no prefix. This holds even when the skin itself came from
    // the face or character pick.
    const bool outfitPicked = pick(context, "OUTFIT") != nullptr;
    if (line.skin == "player" || line.skin == "start") {
        const auto skin = playerSkinFromPicks(line.skin, context);
        if (!skin) {
            if (line.skin == "start") return SpeakerFailure{"no PLAYER_CHARACTER pick for a \"start\" skin"};
            return StageUnchanged{};
        }
        SetupCharacter setup = character(context.playerCharacterId, *skin, line, faded);
        setup.skinNameComplete = outfitPicked;
        return setup;
    }
    // Reached only for skins other than "player" and "start", so conditions keyed by those two
    // words have no effect here.
    if (const auto condition = context.playerCharacterCondition.find(line.skin);
        condition != context.playerCharacterCondition.end()) {
        if (condition->second == "start") {
            const std::string* chosen = pick(context, "PLAYER_CHARACTER");
            if (!chosen) return SpeakerFailure{"no PLAYER_CHARACTER pick for a condition on \"start\""};
            SetupCharacter setup = character(context.playerCharacterId, shortPlayerSkin(*chosen, context), line, faded);
            setup.skinNameComplete = outfitPicked;
            return setup;
        }
        return character(context.playerCharacterId, condition->second + variantSuffix(context), line, faded);
    }
    // On the dialogue path these two rows show the background as it is; the decision path keeps its faded mark.
    const bool rowFaded = decisionPath && faded;
    // The tutorial shows the line's own character and skin, with no variant added.
    if (context.isTutorial) return character(line.characterId, line.skin, line, rowFaded);
    return character(context.playerCharacterId, line.skin + variantSuffix(context), line, rowFaded);
}

}  // namespace

std::string speakerTitle(const std::string& characterName) {
    return upperAscii(characterName) == "PLAYER" ? "you" : characterName;
}

StageInstruction resolveSpeaker(const StoryLineSerialized& line, const SpeakerContext& context, bool decisionPath,
                                bool backgroundFaded) {
    // A static picture wins over whatever character the line names, and carries neither skin nor
    // expression.
    if (!line.staticCharacter.empty()) {
        SetupCharacter setup = character(line.staticCharacter, "", line, backgroundFaded);
        setup.expression.clear();
        setup.staticCh = true;
        setup.removeSkeletonFirst = !decisionPath;
        return setup;
    }
    // Matches anywhere in the id and minds letter case: "player2" counts, "Player" does not.
    const bool player = line.characterId.find("player") != std::string::npos;
    if (line.characterId.empty() || (player && line.skin.empty())) return ClearStage{};
    if (player) return playerLine(line, context, decisionPath, backgroundFaded);
    std::string skin = line.skin;
    // Conditions replace another character's skin on the dialogue path only. For id "anna" and
    // skin "red" the key is "anna_red".
    if (!decisionPath) {
        if (const auto condition = context.otherCharacterCondition.find(line.characterId + "_" + line.skin);
            condition != context.otherCharacterCondition.end())
            skin = condition->second;
    }
    SetupCharacter setup = character(line.characterId, std::move(skin), line, backgroundFaded);
    setup.silhouette = line.characterId == "silhouette";
    return setup;
}

}  // namespace kav
