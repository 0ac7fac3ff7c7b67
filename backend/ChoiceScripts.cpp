#include "backend/ChoiceScripts.h"

#include <charconv>
#include <optional>

#include "backend/ChoiceRewards.h"
#include "backend/ContentFiles.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::size_t kLongestText = 200;

const Json kFailed = {{"status", "failed"}};

// A text argument of 1 to kLongestText characters; empty for anything else.
std::string textArgument(const Json& argument, std::string_view name) {
    std::string text = textMember(argument, name);
    return text.size() <= kLongestText ? text : std::string();
}

int blocTypeOf(const Json& argument) {
    const Json* member = findMember(argument, "blocType");
    return static_cast<int>(member ? readIntLenient(*member).value_or(-1) : -1);
}

// The chapter a record key "ch_<chapter>_<choice key>" names.
std::optional<int> chapterOfKey(std::string_view key) {
    constexpr std::string_view prefix = "ch_";
    if (!key.starts_with(prefix)) return std::nullopt;
    int chapter = 0;
    const char* begin = key.data() + prefix.size();
    const auto [end, error] = std::from_chars(begin, key.data() + key.size(), chapter);
    if (error != std::errc() || end == begin || end == key.data() + key.size() || *end != '_') return std::nullopt;
    return chapter;
}

// What the chapter documents ask for a record key: nothing for a key they do not know.
PricedChoice termsOf(ScriptCall& call, const std::string& storyId, const std::string& key) {
    const std::optional<int> chapter = chapterOfKey(key);
    const ChapterChoices* choices = chapter ? call.documents.chapter(storyId, *chapter) : nullptr;
    const PricedChoice* priced = choices ? choices->find(key) : nullptr;
    if (!priced) return {};
    return {call.documents.effectivePrice(*priced), priced->gemsGift};
}

bool isRecorded(const Json& record, const std::string& storyId, const std::string& key) {
    const Json* maps = findMember(record, "storyChoices");
    const Json* story = maps ? findMember(*maps, storyId) : nullptr;
    return story && story->is_object() && story->contains(key);
}

// The price charged for a key recorded now; 0 for one recorded before; nullopt when the player cannot pay,
// and then nothing changed. A gift is paid with the first recording of its key.
std::optional<int> recordChoice(ScriptCall& call, const std::string& storyId, const std::string& key) {
    Json& record = call.player.record;
    if (isRecorded(record, storyId, key)) return 0;
    const PricedChoice terms = termsOf(call, storyId, key);
    if (terms.price > balance(record, "GM")) return std::nullopt;
    spend(record, "GM", terms.price, call.nowMs);
    earn(record, "GM", terms.gemsGift);
    storyMap(record, "storyChoices", storyId)[key] = key;
    return terms.price;
}

// Takes the player character's looks when the call sends them, and answers the story maps with them.
void keepCharacterChoices(ScriptCall& call, const std::string& storyId, Json& result) {
    auto choices = textMap(findMember(call.argument, "characterChoices"));
    if (!choices) return;
    storyMap(call.player.record, "storyCharacterChoices", storyId) = std::move(*choices);
    result["storyCharacterChoices"] = recordMap(call.player.record, "storyCharacterChoices");
}

// The chapter of the story the player is in: the story's state says, and a story the player has no state of yet
// (the onboarding one) is at its first chapter when that chapter is served. nullopt for any other story.
std::optional<int> playedChapter(ScriptCall& call, const std::string& storyId) {
    if (const Json* state = storyState(call.player.record, storyId)) return chapterOf(*state);
    if (!storyId.empty() && call.documents.chapter(storyId, 1) != nullptr) return 1;
    return std::nullopt;
}

// A plain, face or outfit choice under its record key. The price and the gift are the chapter document's,
// whatever the call claims; a chance reward may follow a choice recorded now, a premium one only when it was paid.
ScriptResult persistChoice(ScriptCall& call) {
    Json& record = call.player.record;
    const std::string storyId = textArgument(call.argument, "storyId");
    const std::string key = textArgument(call.argument, "choiceId");
    const std::optional<int> played = playedChapter(call, storyId);
    if (!played || key.empty()) return kFailed;
    const int chapter = *played;
    const bool recordedBefore = isRecorded(record, storyId, key);
    const std::optional<int> charged = recordChoice(call, storyId, key);
    if (!charged) return kFailed;
    if (storyState(record, storyId)) record["currentStoryId"] = storyId;
    Json result = {{"status", "succeeded"}, {"storyChoices", recordMap(record, "storyChoices")}};
    keepCharacterChoices(call, storyId, result);
    const int blocType = blocTypeOf(call.argument);
    if (!recordedBefore && (blocType != 1 || *charged > 0))
        if (auto reward = grantChoiceReward(record, storyId, chapter, blocType))
            result["choiceRewardResult"] = std::move(*reward);
    return result;
}

// The player character's name, kept in the story variable "choiceId" names.
ScriptResult persistName(ScriptCall& call) {
    Json& record = call.player.record;
    const std::string storyId = textArgument(call.argument, "storyId");
    const std::string variable = textArgument(call.argument, "choiceId");
    const std::string name = textArgument(call.argument, "infoToRegister");
    if (!playedChapter(call, storyId) || variable.empty() || name.empty()) return kFailed;
    storyMap(record, "storyCharacterVariations", storyId)[variable] = name;
    if (storyState(record, storyId)) record["currentStoryId"] = storyId;
    Json result = {{"status", "succeeded"},
                   {"storyChoices", recordMap(record, "storyChoices")},
                   {"storyCharacterVariations", recordMap(record, "storyCharacterVariations")}};
    keepCharacterChoices(call, storyId, result);
    result["storiesState"] = recordMap(record, "storiesState");
    const Json* covers = findMember(record, "storiesFeaturedCover");
    result["storiesFeaturedCover"] = covers && covers->is_array() ? *covers : Json::array();
    makeContentAddressesAbsolute(result, call.contentBase);
    return result;
}

ScriptResult persistPlayerChoice(ScriptCall& call) {
    const Json* type = findMember(call.argument, "typeChoice");
    if (!type) return persistChoice(call);
    return *type == "characterName" ? persistName(call) : kFailed;
}

// The chance reward of a neutral or skill line of the player's current story, counted with those of the
// recorded choices.
ScriptResult getChoiceReward(ScriptCall& call) {
    Json& record = call.player.record;
    const std::string storyId = textMember(record, "currentStoryId");
    const Json* state = storyState(record, storyId);
    const int blocType = blocTypeOf(call.argument);
    if (!state || (blocType != 0 && blocType != 2)) return noChoiceReward();
    return grantChoiceReward(record, storyId, chapterOf(*state), blocType).value_or(noChoiceReward());
}

ScriptResult persistDisplayNameChoice(ScriptCall& call) {
    call.player.record["displayNameChosen"] = true;
    return Json{{"status", "succeeded"}};
}

}  // namespace

void addChoiceScripts(ScriptRegistry& registry) {
    registry.add("persistPlayerChoice", persistPlayerChoice);
    registry.add("getChoiceReward", getChoiceReward);
    registry.add("persistDisplayNameChoice", persistDisplayNameChoice);
}

}  // namespace kav
