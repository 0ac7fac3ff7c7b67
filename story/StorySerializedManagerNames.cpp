// The player's name and looks: the pending character record, the picks and what the backend keeps of them.
#include "core/CloudScriptReply.h"
#include "core/DisplayNameChoice.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TextFormat.h"
#include "core/utility/UtilityValues.h"
#include "online/PlayFabManager.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "story/PendingCharacterRecord.h"
#include "story/PlayerCharacterCommit.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StorySerializedManager.h"
#include "story/data/BranchRule.h"
#include "story/data/ChoicePricing.h"
#include "story/data/ResumePoint.h"
#include "story/data/WholeNumbers.h"

namespace kav {
namespace {

// A reply that kept a name or a character: its map when it succeeded; a failure is reported.
std::optional<Json> succeededReply(GameManager& game, const CloudScriptResult& result) {
    // The backend's own log lines are shown first, so they appear for failed calls too.
    Utility::showPlayfabLogs(result.logs);
    std::optional<Json> reply = resultMap(result);
    if (!reply) {
        showScriptError(game, result);
        return std::nullopt;
    }
    // A reply that has a map but no status also counts as failed, though without an error pop-up.
    // Callers then leave the player's record and the pending key as they were.
    if (!hasStatus(*reply)) return std::nullopt;
    return reply;
}

// The character maps a reply carries replace the record's.
void replaceCharacterMaps(PlayerBean& player, JsonBinder& binder) {
    // Each map is replaced on its own: one that the reader doesn't return leaves the player's
    // present map in place.
    if (auto variations = readStoryTextMapsMember(binder, "storyCharacterVariations"))
        player.storyCharacterVariations = *variations;
    if (auto picks = readStoryTextMapsMember(binder, "storyCharacterChoices")) player.storyCharacterChoices = *picks;
}

// The backend kept a pre-named character. The chapter has moved on by now: only the record changes here.
void keepNamedCharacter(GameManager& game, const CloudScriptResult& result, const std::string& name,
                        const std::string& pendingKey, const std::function<void()>& storiesArrived) {
    const std::optional<Json> reply = succeededReply(game, result);
    if (!reply) return;
    PlayerBean& player = game.currentPlayer;
    JsonBinder binder(*reply, "persistPlayerChoice");
    replaceCharacterMaps(player, binder);
    auto states = readRecordMapMember<StoryState>(binder, "storiesState");
    // An empty state map is ignored, so such a reply can't wipe the stories the player already
    // has.
    if (states && !states->empty()) {
        player.storiesState = std::move(*states);
        storiesArrived();
        PlayFabManager::Instance->UpdateUserTitleDisplayName(
            name, [&game, name] { game.currentPlayer.displayName = name; }, false);
    }
    // Reached only after a reply with a status. After a failure the pending record stays in the
    // preferences, where validateName can pick it up again.
    game.runtime().preferences().deleteKey(pendingKey);
}

// The backend kept the name. The chapter may have moved on, or ended, by now: only the record changes here.
// `gender` is the pending character record's, empty without one.
void keepName(GameManager& game, const CloudScriptResult& result, const std::string& name, const std::string& gender,
              const std::string& pendingKey, const std::function<void()>& storiesArrived) {
    const std::optional<Json> reply = succeededReply(game, result);
    if (!reply) return;
    PlayerBean& player = game.currentPlayer;
    JsonBinder binder(*reply, "persistPlayerChoice");
    replaceCharacterMaps(player, binder);
    auto states = readRecordMapMember<StoryState>(binder, "storiesState");
    auto covers = readRecordListMember<CoverFeaturedStoryInfo>(binder, "storiesFeaturedCover");
    // States and featured covers are replaced together or not at all, so the two lists don't come
    // from different replies.
    if (states && covers && !states->empty() && !covers->empty()) {
        player.storiesState = std::move(*states);
        player.storiesFeaturedCover = std::move(*covers);
        storiesArrived();
        if (!gender.empty()) EventManager::setUserProperties(game.runtime(), 0, gender == "female" ? 1 : 0, false);
    }
    // The name typed in a story becomes the display name only for a player who hasn't chosen one
    // yet.
    if (!player.displayNameChosen) chooseDisplayName(game, name, false, {});
    game.runtime().preferences().deleteKey(pendingKey);
}

}  // namespace

// One pending record per story: id "s7" gives "player_characters7". commitPlayerCharacter writes
// under this key, validateName reads it and may add the name, and the reply handlers delete it.
std::string StorySerializedManager::pendingRecordKey() const { return "player_character" + currentStoryId(); }

// Settles the player's name, stores it as a story variable and sends it with any pending character
// choices. It then either waits for the reply before moving to the next node or moves on at once.
// An empty nextNodeId means there is no node to go to, and no name events are logged.
void StorySerializedManager::validateName(const std::string& typed, const std::string& nextNodeId,
                                          const std::string& idVariable, bool isDefault) {
    Preferences& preferences = game_.runtime().preferences();
    std::string name = typed;
    std::optional<PendingCharacterRecord> pending;
    if (preferences.has(pendingRecordKey()))
        pending = PendingCharacterRecord::parse(preferences.getString(pendingRecordKey()));
    if (pending) {
        // A name already in the pending record wins over the typed one. Otherwise the typed name
        // is written into the record before sending, so it is still there if the call fails.
        if (pending->hasName) {
            name = pending->name;
        } else if (!name.empty()) {
            pending->hasName = true;
            pending->name = name;
            preferences.setString(pendingRecordKey(), pending->text(true));
        }
    }
    // Nothing to keep: an empty name is never sent.
    if (name.empty() || name == "none") return;
    if (!nextNodeId.empty()) logNameEvents(nextNodeId, isDefault);
    // The variable is set before the call, so the story has the name without waiting for the
    // backend.
    playerVariables()[idVariable] = name;

    Json parameters = Json::object();
    parameters["storyId"] = currentStoryId();
    parameters["choiceId"] = idVariable;
    parameters["typeChoice"] = "characterName";
    parameters["infoToRegister"] = name;
    // Both an empty text and the word "none" mean that the pending record has no choices to send.
    const bool carriesChoices = pending && pending->choices != "none" && !pending->choices.empty();
    std::optional<Json> choices;
    if (carriesChoices) {
        if (auto parsed = parseJson(pending->choices)) choices = std::move(*parsed);
        // Choices that don't parse, or that parse to something other than an object, are left out
        // and the name is sent alone.
        if (choices && choices->is_object()) {
            parameters["characterChoices"] = *choices;
            parameters["idChrctr"] = pending->recordKey;
            // The gender is sent just for story ids containing "STORY_A" and when it isn't "none".
            // In other cases the key is still present, with a null value.
            const bool sendGender = currentStoryId().find("STORY_A") != std::string::npos && pending->gender != "none";
            parameters["gender"] = sendGender ? Json(pending->gender) : Json(nullptr);
        }
    }
    // The chapter waits when there is a next node and the last line isn't a name input. In that
    // case the reply handler moves it on; otherwise the call is made in the background and the
    // last line of this method does.
    const bool waiting = !nextNodeId.empty() && !lastLineIsNameInput();
    if (waiting) {
        PlayFabManager::Instance->callCloudScript(
            "persistPlayerChoice", whilePlaying([this, nextNodeId](const CloudScriptResult& result) {
                game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
                Utility::showPlayfabLogs(result.logs);
                const std::optional<Json> reply = resultMap(result);
                if (!reply) {
                    showScriptError(game_, result);
                    return;
                }
                if (!hasStatus(*reply)) return;
                JsonBinder binder(*reply, "persistPlayerChoice");
                if (auto variations = readStoryTextMapsMember(binder, "storyCharacterVariations"))
                    game_.currentPlayer.storyCharacterVariations = *variations;
                // The story moves on only here, after a reply with a status; on the failure paths
                // above the player stays at the current line.
                nextNode(nextNodeId, 0);
            }),
            parameters);
        return;
    }
    // The pending choices become the stage's current picks before the next node is shown, and the
    // chosen character's number is read back from them.
    if (choices && choices->is_object()) {
        TextMap& picks = playerCharacterChoices();
        picks = readTextMap(*choices, "characterChoices");
        if (const auto chosen = picks.find("characterIdChosen"); chosen != picks.end())
            characterIdChosen = lenientInt(chosen->second);
    }
    // The reply may come after this manager is gone, so the handler captures the game by reference
    // and the rest by value, never `this`.
    GameManager& game = game_;
    const std::function<void()> storiesArrived = fetchNewStoriesCovers();
    PlayFabManager::Instance->callAsyncCloudScript(
        "persistPlayerChoice",
        [&game, name, gender = pending ? pending->gender : std::string(), key = pendingRecordKey(), storiesArrived](
            const CloudScriptResult& result) { keepName(game, result, name, gender, key, storiesArrived); },
        parameters);
    if (!nextNodeId.empty()) nextNode(nextNodeId, 0);
}

// Once the stories have come their covers are fetched, and then the exit button is usable again, if the panel is
// still there to show it.
std::function<void()> StorySerializedManager::fetchNewStoriesCovers() {
    // The returned function must also outlive the panel, so it holds the game, a copy of the
    // button handle and a weak reference to alive_. It starts the cover download even if the panel
    // has closed; just the button step is skipped then.
    GameManager& game = game_;
    return [&game, alive = std::weak_ptr<int>(alive_), button = exitButton] {
        game.startLibraryDownload(game.downloadCoversFromStory([alive, button] {
            if (!alive.lock()) return;
            button->interactable = true;
            button->node().get<Image>()->material = ImageMaterial::Normal;
        }));
    };
}

// Wraps a reply handler that uses `this`. The weak reference expires once alive_ is released, and
// a reply arriving later is dropped. Handlers that must change the player's record regardless go
// without this wrapper.
CloudScriptAction StorySerializedManager::whilePlaying(std::function<void(const CloudScriptResult&)> handler) {
    return [alive = std::weak_ptr<int>(alive_), handler = std::move(handler)](const CloudScriptResult& result) {
        if (alive.lock()) handler(result);
    };
}

void StorySerializedManager::logNameEvents(const std::string& nextNodeId, bool isDefault) {
    logChoicesEvent({.balance = gems, .nextBlock = nextNodeId, .nextBlockFirst = true});
    Json naming = commonParameters();
    // The common parameters include the block name, which this event does not carry.
    naming.erase("block_name");
    naming["is_default"] = isDefault;
    naming["level"] = game_.currentPlayer.level;
    naming["is_first"] = game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING);
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "name_selection", naming);
    // Registration is reported for a level 1 player whose tutorial preference is present; either
    // condition alone is not enough.
    if (game_.currentPlayer.level == 1 && game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING))
        EventManager::appsFlyerRegistrationCompleted(game_.runtime());
}

// Applies a pick from the character picker: it updates the looks and the score, then records the
// choice. The story moves on at once if there is nothing new to keep, and otherwise after the
// backend's reply. An index without a choice does nothing.
void StorySerializedManager::validateCharactereChoice(int index, const std::string& key) {
    const StoryChoiceSerialized* picked = currentChoice(index);
    if (picked == nullptr) return;
    // The reply handler needs the choice long after this call returns, so it works on a copy
    // instead of the pointer into the current line.
    const StoryChoiceSerialized choice = *picked;
    TextMap& picks = playerCharacterChoices();
    // The pick is what the stage dresses the player in; the backend keeps it with the choice.
    picks[key] = choice.id;
    // An outfit also switches the prefixes to the outfit ones and saves all current picks in the
    // preferences, not just the new one.
    if (key == "OUTFIT") {
        pcOutfitPrefix = "PC_OUTFIT-";
        pcOutfitAlternativePrefix = "PC_FACEOUTFIT-";
        game_.runtime().preferences().setString(Utility::PLAYER_CHARACTER_CHOICES, dumpJson(textMapJson(picks)));
    }
    // A value that isn't a whole number scores 0 and is no good answer, whereas a written "0" is
    // one. For example, "5" adds a good answer and passes 5 to updateScore, and "-5" passes -5
    // without adding one.
    const std::optional<int> value = strictInt(choice.value);
    if (value && *value >= 0) ++game_.currentStoryChapterInfoProgress.goodAnswers;
    updateScore(value.value_or(0));
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    const std::string record = recordKey(choice, chapterIndex, price);
    // An empty key means the choice leaves no record, so no call is made and nothing is charged.
    if (record.empty()) {
        nextNode(choice.nextNodeId, choice.jumpIndex);
        return;
    }
    choicesRecord[record] = record;
    // A choice the player's story already holds, as on a replay, is neither sent nor charged
    // again.
    if (storyChoicesHold(record)) {
        nextNode(choice.nextNodeId, choice.jumpIndex);
        return;
    }
    Json parameters = Json::object();
    parameters["storyId"] = currentStoryId();
    parameters["choiceId"] = record;
    parameters["gemsCost"] = price;
    parameters["characterChoices"] = textMapJson(picks);
    // The block type tells a paid choice from a free one: a price of 12 gives 1 and a price of 0
    // gives -1. presentChoiceReward gets the same pair of values below.
    parameters["blocType"] = price > 0 ? 1 : -1;
    const std::string lineType = currentLine() ? currentLine()->type : std::string();
    PlayFabManager::Instance->callCloudScript(
        "persistPlayerChoice", whilePlaying([this, choice, index, price, lineType](const CloudScriptResult& result) {
            game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            Utility::showPlayfabLogs(result.logs);
            const std::optional<Json> reply = resultMap(result);
            // Two failures meet here: without a map the script's own error is shown, and with a
            // map but no status a general one. Nothing has been charged at this point, so
            // confirming again costs the player nothing extra.
            if (!reply || !hasStatus(*reply)) {
                if (!reply)
                    showScriptError(game_, result);
                else
                    game_.displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY,
                                          ErrorPop::NO_DYNAMIC_RETRY);
                // The picker comes back, so the player can confirm again or choose another.
                if (const StoryLineSerialized* line = currentLine())
                    characterCustomization->init(*line, skeletonOf(playerCharacterId), playerCharacterId, false);
                return;
            }
            replaceStoryChoices(*reply);
            // Charged here, once the backend has kept the choice.
            if (price > 0) {
                chargeChoice(price);
                reportChoicePayment(index, price);
            }
            // When this returns true the handler stops and does not move the story on itself.
            // Otherwise the choice is logged with nothing earned and the next node follows.
            if (presentChoiceReward(*reply, choice, index, price > 0 ? 1 : -1, true)) return;
            afterCharacterChoiceTrtmnt(choice, index, std::nullopt);
        }),
        parameters);
}

void StorySerializedManager::afterCharacterChoiceTrtmnt(const StoryChoiceSerialized& choice, int index,
                                                        const std::optional<Earned>& earned) {
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    // Options are numbered from 1 in events, so index 0 is logged as option 1. Without a reward, a
    // default Earned is logged.
    logChoicesEvent({.option = index + 1,
                     .spent = price,
                     .balance = gems - price,
                     .earned = earned.value_or(Earned{}),
                     .nextBlock = choice.nextNodeId,
                     .premium = isPremumBlock,
                     .outfit = currentLine() && Utility::toUpperAscii(currentLine()->type) == "OUTFIT",
                     .nextBlockFirst = true});
    nextNode(choice.nextNodeId, choice.jumpIndex);
}

// Makes the picked character the player's: it updates the picks and ids in memory, stores the id
// and the pending record, and moves on without waiting for the backend. For an unnamed character
// the pending record waits until validateName sends it with the name.
void StorySerializedManager::commitPlayerCharacter(int index, const std::string& characterName) {
    const StoryChoiceSerialized* picked = currentChoice(index);
    if (picked == nullptr) return;
    const StoryChoiceSerialized choice = *picked;
    logCharacterSelection(choice, index, characterName);
    TextMap& picks = playerCharacterChoices();
    // The commit is worked out from the picks as they stand, and its result then replaces them as
    // a whole.
    PlayerCharacterCommit commit = playerCharacterCommit(choice, picks, chapterIndex, genderOf(characterName));
    picks = commit.choices;
    // An option without a character number leaves 0 here.
    characterIdChosen = commit.characterNumber.value_or(0);
    playerCharacterId = characterName;
    Preferences& preferences = game_.runtime().preferences();
    // This is the id buildStoryFromPersistenceData reads back when a chapter doesn't have exactly
    // one player variant.
    preferences.setString(Utility::PLAYER_CHARACTER_ID_PREFIX + currentStoryId(), characterName);
    // Every field after the JSON is read back by its place between "+"s: a "+" inside one would shift the rest.
    if (const auto field = commit.record.unreadableField())
        Log::error(failureText("Exception in StoryCharacterCustomization class, method : toggleUI, status : 3 ",
                               "a \"+\" in the " + std::string(*field) + " of option " + choice.id +
                                   ": the player character is not stored"));
    else
        preferences.setString(pendingRecordKey(), commit.record.text());
    // This comes after the picks are replaced, because persistNamedCharacter sends the current
    // ones.
    if (!choice.playername.empty()) persistNamedCharacter(choice.playername, commit.record.recordKey);
    nextNode(choice.nextNodeId, choice.jumpIndex);
}

void StorySerializedManager::logCharacterSelection(const StoryChoiceSerialized& choice, int index,
                                                   const std::string& characterName) {
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    const bool tutorial = game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING);
    const std::string gender = genderOf(characterName);
    Json selection = commonParameters();
    selection.erase("block_name");
    // The gender letter and the one-based place form the label: the first female option is "f1",
    // and the third of any other gender is "m3".
    selection["character"] = (gender == "female" ? "f" : "m") + std::to_string(index + 1);
    selection["diamonds_spent"] = price;
    selection["diamonds_balance"] = gems - price;
    selection["is_first"] = tutorial;
    selection["level"] = game_.currentPlayer.level;
    // The gender is added just while the tutorial preference is present.
    if (tutorial) selection["gender"] = gender;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "character_selection", selection);
    logChoicesEvent({.option = index + 1,
                     .spent = price,
                     .balance = gems - price,
                     .nextBlock = choice.nextNodeId,
                     .premium = isPremumBlock,
                     .nextBlockFirst = true});
}

// Writes the name and picks into the player's record first, then sends both. Anything reading the
// record sees them before the reply, and a failed call does not undo them.
void StorySerializedManager::persistNamedCharacter(const std::string& name, const std::string& recordKey) {
    const std::string storyId = currentStoryId();
    PlayerBean& player = game_.currentPlayer;
    const TextMap picks = playerCharacterChoices();
    player.storyCharacterChoices[storyId] = picks;
    // A named character brings its own name: the story's earlier variables go.
    player.storyCharacterVariations[storyId] = TextMap{{"playername", name}};
    Json parameters = Json::object();
    parameters["storyId"] = storyId;
    parameters["choiceId"] = "playername";
    parameters["typeChoice"] = "characterName";
    parameters["infoToRegister"] = name;
    parameters["characterChoices"] = textMapJson(picks);
    parameters["idChrctr"] = recordKey;
    GameManager& game = game_;
    // Made before the call so that the reply handler can run it without needing this manager to
    // exist.
    const std::function<void()> storiesArrived = fetchNewStoriesCovers();
    // The chapter goes on at once; the reply only refreshes the record.
    PlayFabManager::Instance->callAsyncCloudScript(
        "persistPlayerChoice",
        [&game, name, key = pendingRecordKey(), storiesArrived](const CloudScriptResult& result) {
            keepNamedCharacter(game, result, name, key, storiesArrived);
        },
        parameters);
}

}  // namespace kav
