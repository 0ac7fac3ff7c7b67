// A tapped choice: its price, its record, the chance reward, the backend, and the way on to the next node.
#include <random>

#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TextFormat.h"
#include "core/utility/UtilityValues.h"
#include "online/PlayFabManager.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Text.h"
#include "story/ChoiceRules.h"
#include "story/StageRules.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"
#include "story/data/BranchRule.h"
#include "story/data/ChoicePricing.h"
#include "story/data/ResumePoint.h"
#include "story/data/WholeNumbers.h"

namespace kav {
namespace {

// Takes a tapped choice from its price check to the next node. makeChoice locks further taps with
// choiceResolving_, then either goes on at once, lets getChoiceReward show a chance reward, or has
// sendChoiceMakingService store the choice in the backend under its record key. The routes that
// end in afterMakeChoiceTrtmnts release the lock there, log the events, follow the branch and
// update the score; choiceFailed releases it too and brings the buttons back. Gems are charged
// only after the backend has confirmed the choice. registerStories stands apart: it sends the
// gender answer of the onboarding.
constexpr int kDrawTop = 100;

}  // namespace

// The pointer reaches into currentNode, so it holds only until that vector changes; copy the
// choice before anything that can move the story on. A line or choice index out of range gives
// nullptr instead of an access past the end.
const StoryChoiceSerialized* StorySerializedManager::currentChoice(int index) const {
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(currentNode.size())) return nullptr;
    const auto& choices = currentNode[static_cast<std::size_t>(currentLineIndex)].choices;
    if (index < 0 || index >= static_cast<int>(choices.size())) return nullptr;
    return &choices[static_cast<std::size_t>(index)];
}

const StoryLineSerialized* StorySerializedManager::currentLine() const {
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(currentNode.size())) return nullptr;
    return &currentNode[static_cast<std::size_t>(currentLineIndex)];
}

// Both ends are included, so the built-in draw has 101 possible results, 0 to 100. A drawPercent
// that is set replaces it entirely.
int StorySerializedManager::draw() const {
    return drawPercent ? drawPercent() : std::uniform_int_distribution<int>(0, kDrawTop)(game_.runtime().random());
}

// Has a side effect: when the stored counter is absent or belongs to another chapter, a zeroed one
// replaces it. In chapter 3 with a counter from chapter 2, the first call stores {3, 0, 0, 0} and
// returns nullopt, and the next call returns that zeroed counter.
std::optional<ChoiceRewardCounter> StorySerializedManager::chapterRewardCounter() {
    auto& counters = game_.currentPlayer.choiceRewardCounterMap;
    const auto found = counters.find(currentStoryId());
    if (found != counters.end() && found->second.chapterIndex == chapterIndex) return found->second;
    counters[currentStoryId()] = ChoiceRewardCounter{chapterIndex, 0, 0, 0};
    return std::nullopt;
}

void StorySerializedManager::makeChoice(int index) {
    const StoryLineSerialized* line = currentLine();
    const StoryChoiceSerialized* picked = currentChoice(index);
    // A stale index, or a second tap while a choice is still resolving, is dropped without any
    // effect.
    if (line == nullptr || picked == nullptr || choiceResolving_) return;
    // One choice at a time: the line's buttons stay dead until this one is resolved or has failed.
    choiceResolving_ = true;
    // A copy, because picked points into currentNode while the choice lives on through the backend
    // call and the move to the next node.
    const StoryChoiceSerialized choice = *picked;
    // Worked out before the key of this choice enters choicesRecord below, since the block type is
    // derived from that record.
    const int blockType = lineBlockType(*line, choicesRecord, chapterIndex);
    // A choice that gives gems keeps its buttons on screen; the others disappear at the tap.
    if (choice.gemsGift < 1) center->hideChoices();
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::SELECT_BOX, false, 0, false);
    Log::debug("index==>" + std::to_string(index));
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    const std::string key = recordKey(choice, chapterIndex, price);
    // An owned choice skips the gem check. Otherwise the balance must reach the price: 20 gems
    // against a price of 30 lead to the store, while exactly 30 pass.
    if (!choiceOwned(choice) && game_.currentPlayer.gems < price) {
        // The lock is released before leaving for the store, or taps after the return would be
        // ignored.
        choiceResolving_ = false;
        game_.addOrUpdateFlag(FROM_STORY, true);
        game_.goToStore(0);
        return;
    }
    const int value = lenientInt(choice.value);
    // An empty key means the choice has no record to store, so persistPlayerChoice is not called
    // from here. It goes on directly, or by way of a chance reward.
    if (key.empty()) {
        // Players who get story rewards by chest take no part in the chance draw.
        if (game_.currentPlayer.getStoryRewardsByChest) {
            afterMakeChoiceTrtmnts(choice, index, std::nullopt);
            return;
        }
        const bool reward = rewardForUnrecordedChoice(blockType, chapterRewardCounter(), draw(), value);
        // The onboarding never shows a chance reward, even when the draw grants one.
        if (reward && !isTutorial)
            getChoiceReward(blockType, choice, index, blockType);
        else
            afterMakeChoiceTrtmnts(choice, index, std::nullopt);
        return;
    }
    // Recorded before the backend answers, as chooseBranch reads this map later to pick the way
    // on.
    choicesRecord[key] = key;
    // For chest players -1 goes out as the block type; for the others the type depends on the
    // chapter's counter, the draw and the value of the choice.
    const int sent = game_.currentPlayer.getStoryRewardsByChest
                         ? -1
                         : blockTypeForRecordedChoice(blockType, chapterRewardCounter(), draw(), value);
    // The onboarding content carries no recorded choices; should one come, it goes on like a free one.
    if (isTutorial)
        afterMakeChoiceTrtmnts(choice, index, std::nullopt);
    else
        sendChoiceMakingService(choice, index, key, sent, false);
}

// The key is built with the price, so this must use the same effective price as makeChoice and
// sendChoiceMakingService, or the lookup could miss. A choice without a key is never owned.
bool StorySerializedManager::choiceOwned(const StoryChoiceSerialized& choice) const {
    const std::string key = recordKey(choice, chapterIndex, effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE));
    return !key.empty() && storyChoicesHold(key);
}

bool StorySerializedManager::storyChoicesHold(const std::string& key) const {
    const auto& all = game_.currentPlayer.storyChoices;
    // find is used so that asking about a story without choices does not add an empty entry for
    // it.
    const auto story = all.find(currentStoryId());
    return story != all.end() && story->second.contains(key);
}

void StorySerializedManager::sendChoiceMakingService(const StoryChoiceSerialized& choice, int index,
                                                     const std::string& id, int blockType, bool rewardBonus) {
    // A choice the player already holds goes on without a backend call, so nothing is charged or
    // granted twice.
    if (storyChoicesHold(id)) {
        afterMakeChoiceTrtmnts(choice, index, std::nullopt);
        return;
    }
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    Json parameters = Json::object();
    parameters["storyId"] = currentStoryId();
    parameters["choiceId"] = id;
    parameters["gemsCost"] = price;
    parameters["gift"] = choice.gemsGift;
    parameters["blocType"] = blockType;
    parameters["bonus"] = rewardBonus;
    PlayFabManager::Instance->callCloudScript(
        "persistPlayerChoice", whilePlaying([this, choice, index, blockType, price](const CloudScriptResult& result) {
            game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            Log::debug("persistPlayerChoice took " + std::to_string(result.executionTimeSeconds) + " s");
            Utility::showPlayfabLogs(result.logs);
            const std::optional<Json> reply = resultMap(result);
            // Two failures meet here: no usable reply at all, or a reply whose status does not
            // confirm the choice. choiceFailed tells them apart by its second argument.
            if (!reply || !hasStatus(*reply)) {
                choiceFailed(result, reply.has_value());
                return;
            }
            replaceStoryChoices(*reply);
            // A gift is handled before the price: it is neither charged nor checked for a chance
            // reward, and its routine takes over from here.
            if (choice.gemsGift > 0) {
                startRoutine(afterChoiceWithGiftTreatment(choice.gemsGift, choice, index), "gift flight");
                return;
            }
            // The local balance drops only now, after confirmation, so a failed call costs the
            // player nothing on screen. Free choices also stay out of choiceGemsNumber.
            if (price > 0) chargeChoice(price);
            // When a reward is presented, the presentation takes over, and going on here as well
            // would advance the story twice.
            if (presentChoiceReward(*reply, choice, index, blockType, false)) return;
            afterMakeChoiceTrtmnts(choice, index, std::nullopt);
        }),
        parameters);
}

void StorySerializedManager::choiceFailed(const CloudScriptResult& result, bool answered) {
    if (answered)
        Log::error("the choice was not taken by the backend");
    else
        showScriptError(game_, result);
    if (answered)
        game_.displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    // The player may choose again.
    choiceResolving_ = false;
    // Rebuilds the buttons that makeChoice hid; without this the player would have nothing to tap
    // after a failure.
    if (const StoryLineSerialized* line = currentLine()) center->initChoices(*line, currentNodeName);
}

void StorySerializedManager::replaceStoryChoices(const Json& reply) {
    JsonBinder binder(reply, "persistPlayerChoice");
    // Replaces the choices of all stories at once, not just this one. If the member cannot be
    // read, the old map stays.
    if (auto choices = readStoryTextMapsMember(binder, "storyChoices")) game_.currentPlayer.storyChoices = *choices;
}

void StorySerializedManager::reportChoicePayment(int index, int price) {
    const StoryState* state = storyState();
    // The item id joins story, chapter, node and option, as in "abc_2_intro_0". The option counts
    // from 0 here, while the "option" of the episode_half event counts from 1.
    EventManager::virtualCurrencyPaimentEvent(game_.runtime(),
                                              Utility::toLowerAscii(state ? state->storyId : currentStoryId()) + "_" +
                                                  std::to_string(chapterIndex) + "_" + currentNodeName + "_" +
                                                  std::to_string(index),
                                              "choice", 1, "diamonds", price);
}

// Takes a positive price and negates it for consumeResources. The chapter's own balance in gems is
// lowered separately and has to stay in step with the player's.
void StorySerializedManager::chargeChoice(int price) {
    gems -= price;
    game_.consumeResources(ResourceType::GEMS, -price);
    ++game_.currentStoryChapterInfoProgress.choiceGemsNumber;
    // Must follow the increment above, because the stored text contains choiceGemsNumber.
    storeScore();
    EventManager::sendPremChoicesEvent(game_.runtime());
    dtdGemsSpent += price;
}

void StorySerializedManager::afterMakeChoiceTrtmnts(const StoryChoiceSerialized& choice, int index,
                                                    const std::optional<Earned>& earned) {
    choiceResolving_ = false;
    Preferences& preferences = game_.runtime().preferences();
    // The count is kept in the preferences for each story, so it survives leaving the chapter and
    // restarting the game.
    const std::string counterKey = "counter" + Utility::toLowerAscii(currentStoryId());
    const int made = preferences.getInt(counterKey, 0);
    preferences.setInt(counterKey, made + 1);
    if (isTutorial && choice.nextNodeId == "order") {
        EventManager::logTutorialEvent(game_.runtime(), 1);
        // The index of the tapped option doubles as the gender code: 0 is stored as "male", 1 as
        // "female".
        registerStories(index);
    } else if (isTutorial) {
        EventManager::logTutorialEvent(game_.runtime(), 2);
    }
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    // made is the count before this choice, so 3 means the fourth choice of the story. The count
    // keeps growing, so the event does not repeat on later choices.
    if (made == 3) {
        Json half = commonParameters();
        half["option"] = index + 1;
        half["is_first"] = isTutorial;
        half["level"] = game_.currentPlayer.level;
        EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "episode_half", half);
    }
    if (price >= 1) reportChoicePayment(index, price);
    // The line, its choice and the node's block type are read before nextNode, while
    // currentLineIndex and currentNodeName still point at the node being answered.
    const StoryLineSerialized* line = currentLine();
    const StoryChoiceSerialized* onLine = currentChoice(index);
    const bool skillSuccess = line != nullptr && onLine != nullptr && isSkillSuccess(*line, *onLine);
    if (skillSuccess) ++game_.currentStoryChapterInfoProgress.choiceSkill;
    const int skillBlock = preferences.getInt(Utility::BLOC_TYPE_PREFIX + currentStoryId() + "_" + currentNodeName, 0);
    finishBlockProgression(skillBlock, skillSuccess, price, earned);
    const Branch branch = chooseBranch(choice, choicesRecord, chapterIndex);
    // A negative jump index, such as -1, becomes 0, the start of the node.
    nextNode(branch.node, std::max(branch.jumpIndex, 0));
    logChoicesEvent({.option = index + 1,
                     .spent = price,
                     .balance = gems,
                     .earned = earned.value_or(Earned{}),
                     .nextBlock = branch.node,
                     .premium = isPremumBlock,
                     .skill = skillBlock == 2});
    // Runs even for a value of 0, since it also stores the progress and so saves the choiceSkill
    // count raised above.
    updateScore(lenientInt(branch.value));
}

// A skill block (2) or a premium block (1) ends a progression of its own.
void StorySerializedManager::finishBlockProgression(int blockType, bool skillSuccess, int price,
                                                    const std::optional<Earned>& earned) {
    // Other block types, including the default 0 of a node without a stored type, have no
    // progression to finish.
    if (blockType != 1 && blockType != 2) return;
    std::map<std::string, std::int64_t> gained;
    if (earned) {
        // Zero amounts are left out, so the event names only what was really earned.
        if (earned->cash != 0) gained["cash"] = earned->cash;
        if (earned->diamonds != 0) gained["diamonds"] = earned->diamonds;
    }
    const std::string node = "_episode_" + std::to_string(chapterIndex) + "_node_" + currentNodeName;
    if (blockType == 2) {
        EventManager::finishProgressionEvent(game_.runtime(), "skill_" + Utility::toLowerAscii(currentStoryId()) + node,
                                             skillSuccess, {}, gained, -1);
        return;
    }
    const StoryState* state = storyState();
    std::map<std::string, std::int64_t> spent;
    if (price >= 1) spent["diamonds"] = price;
    // A premium block counts as completed only when the choice had a price. A free option reports
    // false and an empty spent map.
    EventManager::finishProgressionEvent(
        game_.runtime(), "premium_" + Utility::toLowerAscii(state ? state->storyId : currentStoryId()) + node,
        price > 0, spent, gained, -1);
}

// Reads currentNodeName at the moment of the call, so call it before nextNode when the event is
// about the node being left. The onboarding uses fixed values, and a story without a state reports
// episode 0.
Json StorySerializedManager::commonParameters() const {
    const StoryState* state = storyState();
    Json parameters = Json::object();
    parameters["episode"] = isTutorial ? 1 : (state ? state->chapterId : 0);
    parameters["story"] = Utility::toLowerAscii(isTutorial || !state ? currentStoryId() : state->storyId);
    parameters["type"] = isTutorial ? std::string("x") : storyType();
    parameters["block_name"] = currentNodeName;
    return parameters;
}

void StorySerializedManager::updateScore(int valueToAdd) {
    score += valueToAdd;
    scorText->text = std::to_string(score);
    storeScore();
}

void StorySerializedManager::storeScore() {
    // Five numbers joined by underscores, in this order. Score 12, step 3, one paid choice, no
    // good answers and two skill successes give "12_3_1_0_2". Whatever reads the key back depends
    // on that order.
    const StoryChapterInfoProgress& progress = game_.currentStoryChapterInfoProgress;
    game_.runtime().preferences().setString(scoreKey(), std::to_string(score) + "_" + std::to_string(step) + "_" +
                                                            std::to_string(progress.choiceGemsNumber) + "_" +
                                                            std::to_string(progress.goodAnswers) + "_" +
                                                            std::to_string(progress.choiceSkill));
}

void StorySerializedManager::registerStories(int genderCode) {
    // The questionnaire before the chapter has answered already; only a player who skipped it answers here.
    const std::string& sex = game_.currentPlayer.playerSex;
    if (sex == "male" || sex == "female") return;
    Json parameters = Json::object();
    parameters["age"] = 0;
    parameters["sexChosen"] = genderCode;
    parameters["skip"] = false;
    parameters["inGame"] = game_.currentPlayer.playerSex == "skipped";
    const bool* split = game_.getFlagData(SPLIT_TEST_REWARDS);
    // Three outcomes: true, false, or null when the flag was never set.
    parameters["getStoryRewardsByChest"] = split ? Json(*split) : Json(nullptr);
    // The handler below captures the game and not this manager, because the reply is not tied to
    // the chapter and may come after the panel is gone.
    GameManager& game = game_;
    // The library that follows the onboarding opens with the stories of the answer and their covers.
    const auto answered = std::make_shared<bool>(false);
    // The download starts before the answer is known and shares the flag, which the handler sets
    // first, so a failed call raises it too.
    game.downloadLibrary(answered);
    PlayFabManager::Instance->callAsyncCloudScript(
        "completeFirstPlayerData",
        [&game, genderCode, answered](const CloudScriptResult& result) {
            *answered = true;
            const std::optional<Json> reply = resultMap(result);
            if (!reply) {
                showScriptError(game, result);
                return;
            }
            if (!hasStatus(*reply, "successful")) return;
            JsonBinder binder(*reply, "completeFirstPlayerData");
            // Everything inside depends on readable story states: without them the player's
            // stories, sex and covers stay as they were.
            if (auto states = readRecordMapMember<StoryState>(binder, "storiesState")) {
                EventManager::logCustomEvent(game.runtime(), game.currentPlayer, "onboarding_questionary",
                                             Json{{"gender", genderCode == 1 ? "female" : "male"}, {"status", true}});
                game.currentPlayer.storiesState = std::move(*states);
                if (const Json* id = findMember(*reply, "currentStoryId"))
                    game.currentPlayer.currentStoryId = jsonTextForm(*id);
                game.currentPlayer.playerSex = genderCode != 0 ? "female" : "male";
                if (auto covers = readRecordListMember<CoverFeaturedStoryInfo>(binder, "storiesFeaturedCover"))
                    game.currentPlayer.storiesFeaturedCover = std::move(*covers);
            }
            EventManager::setUserProperties(game.runtime(), 0, genderCode, false);
        },
        parameters);
}

}  // namespace kav
