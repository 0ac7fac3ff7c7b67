/*
 * Works out which backgrounds, tunes, speaker pictures, skins and animations a chapter needs by
 * walking its lines, pickers and character rules. UsageCollector first learns the kind of each
 * character from genders, then every call adds names to sets, so duplicates vanish and the order
 * of the calls does not change the result. chapterUsageOf fills the plain name sets directly
 * through usage() and leaves skins and animations to the collector, then moves the finished usage
 * out.
 */
#include "content/tool/ChapterUsage.h"

#include <cctype>
#include <vector>

namespace kav {
namespace {

// Gives the suffixes "-AV0", "-AV1" and "-AV2".
constexpr int kVariants = 3;

// Matches "player" anywhere in the id, in lower case, so "player_m" counts and "Player" does not.
bool isPlayerId(const std::string& id) { return id.find("player") != std::string::npos; }

// A player id stands in both members: kindOf answers lookups by id, players is what the loops over
// all players run through.
struct Speakers {
    std::map<std::string, std::string> kindOf;                 // character id -> kind
    std::vector<std::pair<std::string, std::string>> players;  // player ids with their kinds
};

Speakers speakersOf(const StoryDataStorageSerialized& document) {
    Speakers speakers;
    for (const auto& [id, kind] : document.genders.value_or(std::vector<std::pair<std::string, std::string>>{})) {
        // emplace keeps the first kind when an id is listed twice, while players below takes every
        // entry.
        speakers.kindOf.emplace(id, kind);
        if (isPlayerId(id)) speakers.players.emplace_back(id, kind);
    }
    return speakers;
}

class UsageCollector {
public:
    explicit UsageCollector(const StoryDataStorageSerialized& document) : speakers_(speakersOf(document)) {
        // Even a character that no line shows gets its "_normal" skin, and its kind gets "idle".
        for (const auto& [id, kind] : speakers_.kindOf) addSkin(id, kind, "");
    }

    // A skin and expression shown for `characterId`, which may be a player id or another character's.
    void addSpeaker(const std::string& characterId, const std::string& skin, const std::string& expression) {
        // Neither an empty id nor "silhouette" asks for a skin or an expression.
        if (characterId.empty() || characterId == "silhouette") return;
        if (!isPlayerId(characterId)) {
            const auto kind = speakers_.kindOf.find(characterId);
            // Without an entry in genders the kind is unknown, so there is no skeleton to put the
            // skin on.
            if (kind == speakers_.kindOf.end()) return;
            addSkin(characterId, kind->second, skin);
            addExpression(kind->second, expression);
            return;
        }
        // Whoever the player turns out to be, the line's expression plays on them.
        for (const auto& [id, kind] : speakers_.players) addExpression(kind, expression);
        // These skins stand for whatever the player picked; their names come from the picker lines
        // through addPick and addPickerLine.
        if (skin.empty() || skin == "player" || skin == "start") return;
        if (const auto own = speakers_.kindOf.find(characterId); own != speakers_.kindOf.end())
            addSkin(characterId, own->second, skin);
        // For player "player_m" and skin "red" this adds "player_m_red" and "player_m_red-AV0" to
        // "player_m_red-AV2".
        for (const auto& [id, kind] : speakers_.players) {
            addSkin(id, kind, skin);
            for (int variant = 0; variant < kVariants; ++variant)
                addSkin(id, kind, skin + "-AV" + std::to_string(variant));
        }
    }

    // A pick of a picker line is a skin name of its own (the stage uses it complete or after the player's id).
    void addPick(const std::string& pick) {
        if (pick.empty()) return;
        // One pick makes eight names per player: "hat" with id "player_m" gives "hat" and
        // "player_m_hat", each bare and with three suffixes.
        for (const auto& [id, kind] : speakers_.players) {
            for (const std::string& name : {pick, id + "_" + pick}) {
                usage_.kinds[kind].skins.insert(name);
                for (int variant = 0; variant < kVariants; ++variant)
                    usage_.kinds[kind].skins.insert(name + "-AV" + std::to_string(variant));
            }
        }
    }

    // The picker dresses every player character in its options: a face over the default outfit, an outfit as
    // "PC_OUTFIT-<id>-AV<n>"; it plays "normal", and "smile" once an option is validated.
    void addPickerLine(const std::string& upperType, const std::vector<StoryChoiceSerialized>& choices) {
        for (const auto& [id, kind] : speakers_.players) {
            CharacterKindUsage& usage = usage_.kinds[kind];
            usage.animations.insert({"idle", "normal", "smile"});
            if (upperType.starts_with("FACE")) usage.skins.insert("Outfits/Outfit_Default");
            if (!upperType.starts_with("OUTFIT")) continue;
            // An option with an empty id fails the loop condition at once and adds nothing. An
            // option "7" gives "PC_OUTFIT-7-AV0" to "PC_OUTFIT-7-AV2".
            for (const StoryChoiceSerialized& choice : choices)
                for (int variant = 0; variant < kVariants && !choice.id.empty(); ++variant)
                    usage.skins.insert("PC_OUTFIT-" + choice.id + "-AV" + std::to_string(variant));
        }
        // Stands outside the loop above because addPick runs through the players itself.
        for (const StoryChoiceSerialized& choice : choices) addPick(choice.id);
    }

    ChapterUsage& usage() { return usage_; }

private:
    // Builds the full skin name: "ada" with "red" gives "ada_red", and with an empty skin
    // "ada_normal".
    void addSkin(const std::string& id, const std::string& kind, const std::string& skin) {
        CharacterKindUsage& usage = usage_.kinds[kind];
        usage.skins.insert(id + "_" + (skin.empty() ? "normal" : skin));
        usage.animations.insert("idle");
    }

    void addExpression(const std::string& kind, const std::string& expression) {
        if (!expression.empty()) usage_.kinds[kind].animations.insert(expression);
    }

    Speakers speakers_;
    ChapterUsage usage_;
};

std::string upperAscii(std::string text) {
    // std::toupper is undefined for negative values, which a plain char can hold for bytes beyond
    // ASCII, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Tests prefixes, so longer types that begin with one of these words count too. The type must
// already be in capitals.
bool isPicker(const std::string& upperType) {
    return upperType.starts_with("PLAYER_CHARACTER") || upperType.starts_with("OUTFIT") ||
           upperType.starts_with("FACE");
}

void addNonEmpty(std::set<std::string>& names, const std::string& name) {
    if (!name.empty()) names.insert(name);
}

}  // namespace

// Copies the choices, so the result can be kept after the document is gone and handed to the other
// chapters of the story.
std::vector<PickerLine> pickerLinesOf(const StoryDataStorageSerialized& document) {
    std::vector<PickerLine> pickers;
    for (const auto& [node, lines] : document.storyNodes)
        for (const StoryLineSerialized& line : lines)
            if (std::string type = upperAscii(line.type); isPicker(type)) pickers.push_back({std::move(type), line.choices});
    return pickers;
}

ChapterUsage chapterUsageOf(const StoryDataStorageSerialized& document, std::span<const PickerLine> storyPickers) {
    UsageCollector collector(document);
    ChapterUsage& usage = collector.usage();
    for (const std::string& name : document.bgSprites.value_or(std::vector<std::string>{}))
        addNonEmpty(usage.backgrounds, name);
    for (const std::string& name : document.bgMusic.value_or(std::vector<std::string>{}))
        addNonEmpty(usage.music, name);
    for (const auto& [node, lines] : document.storyNodes) {
        for (const StoryLineSerialized& line : lines) {
            addNonEmpty(usage.backgrounds, line.bgId);
            addNonEmpty(usage.music, line.musicId);
            addNonEmpty(usage.speakers, line.staticCharacter);
            // A line with a staticCharacter shows that picture, so its characterId, skin and
            // expression ask nothing of a skeleton.
            if (line.staticCharacter.empty()) collector.addSpeaker(line.characterId, line.skin, line.expression);
        }
    }
    for (const PickerLine& picker : pickerLinesOf(document)) collector.addPickerLine(picker.upperType, picker.choices);
    // storyPickers may hold this chapter's own pickers as well; the sets take the repeats without
    // effect.
    for (const PickerLine& picker : storyPickers) collector.addPickerLine(picker.upperType, picker.choices);
    for (const StoryCharacterCondition& rule : document.storyCharacterConditions) {
        // A rule without a character applies to the player, and "player" makes addSpeaker go
        // through all player ids.
        const std::string id = rule.characterId.value_or("player");
        for (const std::string* skin : {&rule.skin, &rule.succeededConditionSkin, &rule.failedConditionSkin})
            collector.addSpeaker(id, *skin, "");
        // The outcomes of a rule can also switch to another character, who then needs the skin
        // under their own id. An empty id is skipped by addSpeaker.
        collector.addSpeaker(rule.succeededConditionCharacterId, rule.succeededConditionSkin, "");
        collector.addSpeaker(rule.failedConditionCharacterId, rule.failedConditionSkin, "");
    }
    // usage is a reference into the collector, so a plain return would copy all the sets; the
    // collector ends here and can give them up.
    return std::move(usage);
}

}  // namespace kav
