// Choice rewards: the chance reward the backend grants, its bursts and boost offer, and the flight of gifts.
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MessageManager.h"
#include "core/RewardedAdManager.h"
#include "core/RunOnce.h"
#include "core/SoundManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TitleConfig.h"
#include "core/utility/UtilityValues.h"
#include "online/PlayFabManager.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/media/PunchScale.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/ChoiceAnimationManager.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"
#include "story/data/ResumePoint.h"
#include "story/data/WholeNumbers.h"

namespace kav {
namespace {

// The amount is credited one second into a burst, which then lingers for 2.5 s, so one burst takes
// 3.5 s and cash followed by gems takes 7 s.
constexpr double kBurstCreditSeconds = 1.0;
constexpr double kBurstLingerSeconds = 2.5;
// The flight lasts 0.4 s with the arrival sound at 0.2 s. The sound delay must stay below the
// flight time, because the routine waits for the difference. With the 0.5 s punch the whole
// sequence takes 0.9 s.
constexpr double kFlightSeconds = 0.4;
constexpr double kArrivalSoundDelay = 0.2;
constexpr double kPunchSeconds = 0.5;
constexpr std::int64_t kShownLimit = 999999;

// A lenient whole number from a reply: absent or malformed is 0.
std::int64_t replyAmount(const Json& reply, std::string_view key) {
    const Json* value = findMember(reply, key);
    if (value == nullptr) return 0;
    // Integers are read directly. Other values, such as a number sent as a string, go through
    // their text form.
    if (value->is_number_integer()) return value->get<std::int64_t>();
    return lenientInt(jsonTextForm(*value));
}

// The burst of a reward on the story screen: the amount over its colour, in the middle of the screen.
Node& buildBurst(Node& parent, const char* name, Color colour, std::int64_t amount) {
    // The burst becomes a child of parent, and the returned reference lets the caller destroy it
    // when its time is over.
    Node& burst = parent.addChild(name);
    burst.rect = RectLayout::at({0.5f, 0.4f}, {520, 260});
    // The flying reward uses 21, one above this, so it is drawn over a burst.
    burst.sortingOrder = 20;
    burst.add<Image>(colour);
    Node& label = burst.addChild("Amount");
    label.rect = RectLayout::fill();
    auto& text = label.add<Text>("+" + Utility::reduceNumber(amount, kShownLimit), 96, Color::rgb(0xFFFFFF));
    text.bold = true;
    return burst;
}

}  // namespace

// Reads the counter whether the reply holds it as an object or as a string of JSON. A missing
// counter, another type or unparsable text gives an empty optional. A field absent from the object
// reads as 0, so callers also check that chapterIndex is positive.
std::optional<ChoiceRewardCounter> StorySerializedManager::readRewardCounter(const Json& reply) {
    const Json* counter = findMember(reply, "choiceRewardCounter");
    std::optional<Json> object;
    if (counter != nullptr && counter->is_object()) object = *counter;
    // Text that fails to parse becomes a null Json, which the object test below turns away.
    if (counter != nullptr && counter->is_string()) object = parseJson(counter->get<std::string>()).value_or(Json());
    if (!object || !object->is_object()) return std::nullopt;
    ChoiceRewardCounter read;
    read.chapterIndex = static_cast<int>(replyAmount(*object, "chapterIndex"));
    read.neutralChoices = static_cast<int>(replyAmount(*object, "neutralChoices"));
    read.skillChoices = static_cast<int>(replyAmount(*object, "skillChoices"));
    read.gemsChoices = static_cast<int>(replyAmount(*object, "gemsChoices"));
    return read;
}

// Presents a reward that arrived inside another reply. True means the routine has been started and
// will continue the story itself. False means nothing was started or stored, so the caller has to
// go on.
bool StorySerializedManager::presentChoiceReward(const Json& reply, const StoryChoiceSerialized& choice, int index,
                                                 int blockType, bool path) {
    const Json* result = findMember(reply, "choiceRewardResult");
    if (result == nullptr || !result->is_object() || !hasStatus(*result)) return false;
    const std::optional<ChoiceRewardCounter> counter = readRewardCounter(*result);
    if (!counter || counter->chapterIndex <= 0) return false;
    // The counter is stored per story before the bursts start, so it is up to date however long
    // the presentation takes.
    game_.currentPlayer.choiceRewardCounterMap[currentStoryId()] = *counter;
    startRoutine(showChoiceRewardCoroutine(*result, choice, index, blockType, path), "choice reward");
    return true;
}

// Asks the backend for a reward and continues the story whatever the reply is. rewardType is what
// the script receives, while blockType stays here and later picks the tag for the boost offer.
void StorySerializedManager::getChoiceReward(int rewardType, const StoryChoiceSerialized& choice, int index,
                                             int blockType) {
    PlayFabManager::Instance->callCloudScript(
        "getChoiceReward", whilePlaying([this, choice, index, blockType](const CloudScriptResult& result) {
            game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            Utility::showPlayfabLogs(result.logs);
            const std::optional<Json> reply = resultMap(result);
            // An error is shown only when the reply has no usable map. A map without the expected
            // status continues without a message.
            if (!reply) showScriptError(game_, result);
            // A reward that cannot be had is no reason to stop the story: it goes on without one.
            if (!reply || !hasStatus(*reply)) {
                afterMakeChoiceTrtmnts(choice, index, std::nullopt);
                return;
            }
            const std::optional<ChoiceRewardCounter> counter = readRewardCounter(*reply);
            // A counter without a positive chapter index is treated like no reward: it is not
            // stored, and the story goes on with nothing earned.
            if (!counter || counter->chapterIndex <= 0) {
                afterMakeChoiceTrtmnts(choice, index, std::nullopt);
                return;
            }
            game_.currentPlayer.choiceRewardCounterMap[currentStoryId()] = *counter;
            // The final false sends the story on through afterMakeChoiceTrtmnts rather than the
            // character choice path.
            startRoutine(showChoiceRewardCoroutine(*reply, choice, index, blockType, false), "choice reward");
        }),
        Json{{"blocType", rewardType}});
}

// Shows the cash burst, then the gems burst, then offers the boost or continues. The reply and the
// choice are taken by value because the routine outlives the callback that started it.
Routine StorySerializedManager::showChoiceRewardCoroutine(Json resultMap, StoryChoiceSerialized choice, int index,
                                                          int blockType, bool path) {
    Earned earned;
    bool credited = false;
    // Zero, negative and missing amounts skip the burst and its waits, so a reply with neither
    // reward goes straight to the boost offer.
    if (const std::int64_t cash = replyAmount(resultMap, "cashReward"); cash > 0) {
        earned.cash = cash;
        credited = true;
        Log::debug("do the cash animation :" + std::to_string(cash));
        Node& burst = buildBurst(node(), "CashReward", Color::rgb(0x3FB56B), cash);
        if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CASH_REWARD, false, 0, false);
        co_await Wait::seconds(kBurstCreditSeconds);
        game_.consumeResources(ResourceType::CASH, cash);
        co_await Wait::seconds(kBurstLingerSeconds);
        burst.destroy();
    }
    if (const std::int64_t diamonds = replyAmount(resultMap, "gemsReward"); diamonds > 0) {
        earned.diamonds = diamonds;
        credited = true;
        Log::debug("do the gems animation :" + std::to_string(diamonds));
        Node& burst = buildBurst(node(), "GemsReward", Color::rgb(0x8E5CE6), diamonds);
        if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::GEMS_REWARD, false, 0, false);
        co_await Wait::seconds(kBurstCreditSeconds);
        game_.consumeResources(ResourceType::GEMS, diamonds);
        // The manager keeps its own gem count next to the player's record. sendChoicesEvent
        // reports it as the balance, so both have to rise together.
        gems += static_cast<int>(diamonds);
        co_await Wait::seconds(kBurstLingerSeconds);
        burst.destroy();
    }
    // An empty optional tells the next step that nothing was earned, which is different from an
    // Earned filled with zeros.
    const std::optional<Earned> given = credited ? std::optional(earned) : std::nullopt;
    // Captures copies, since the popup may call this long after the routine and its parameters are
    // gone.
    auto continuation = [this, choice, index, given, path] {
        if (path)
            afterCharacterChoiceTrtmnt(choice, index, given);
        else
            afterMakeChoiceTrtmnts(choice, index, given);
    };
    // Exactly one side continues the story: the popup when the offer was shown, this routine
    // otherwise. offerBoost receives a copy, so the callable can still be run here.
    if (!offerBoost(blockType, continuation)) continuation();
}

// Shows the rewarded video popup if a message object exists, an ad is ready, the player's progress
// allows it and the test group is 1, which is also the default. On false neither the ad tag nor
// the continuation has been touched.
bool StorySerializedManager::offerBoost(int blockType, std::function<void()> continuation) {
    Runtime& runtime = game_.runtime();
    const int abTest = runtime.preferences().getInt(Utility::SHOW_ADS_AB_TEST, 1);
    if (game_.messageObject == nullptr || !game_.maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV) ||
        !Utility::adOfferAllowed(game_.currentPlayer.chaptersCompleted, game_.currentPlayer.level, abTest) ||
        abTest != 1)
        return false;
    static constexpr const char* kUnits[] = {"neutral_choice", "premium_choice", "skill_choice"};
    // The popup shows the ad under this tag; none, and no tag an earlier ad left.
    if (blockType >= 0 && blockType <= 2)
        game_.addOrUpdateFlag(AD_UNIT, std::string(kUnits[blockType]));
    else
        game_.deleteFlag(AD_UNIT);
    MessageInfo offer;
    offer.category = MessageCategory::NORMAL;
    offer.type = MessageType::ADS_CHOICES;
    offer.title = "BONUS UNLOCKED";
    offer.message = "BOOST YOUR REWARD BY WATCHING A VIDEO!";
    game_.showMessage(std::move(offer));
    // Whichever way the popup is left, the story goes on once.
    const std::function<void()> goOn = runOnce(std::move(continuation));
    // Both buttons share one run-once callable, so pressing the video button and then closing the
    // popup continues the story a single time.
    game_.messageObject->closeAct = goOn;
    game_.messageObject->rvButtonAct = goOn;
    return true;
}

// Lets a choice's gift fly to the gem counter and then continues the story. The credit is made
// inside showFlyingRewad, and the empty optional passed on at the end means the gift is not handed
// over as an earned chance reward.
Routine StorySerializedManager::afterChoiceWithGiftTreatment(int gemsReward, StoryChoiceSerialized choice, int index) {
    Node* badge =
        index < static_cast<int>(center->choiceHolderList.size())
            ? center->choiceHolderList[static_cast<std::size_t>(index)]->get<ChoiceAnimationManager>()->gemsHolder
            : nullptr;
    if (badge != nullptr) co_await showFlyingRewad(*badge, gemsReward, ResourceType::GEMS);
    // The choices are hidden only after the flight, because the flight measures its starting place
    // from a badge that belongs to them.
    center->hideChoices();
    afterMakeChoiceTrtmnts(choice, index, std::nullopt);
}

// Flies an icon from a node to the counter of the given resource, credits the amount and returns
// after the counter's icon has finished its punch. A caller that awaits it therefore continues
// about 0.9 s later.
Routine StorySerializedManager::showFlyingRewad(Node& from, std::int64_t flyingValue, ResourceType type) {
    if (SoundManager::Instance != nullptr) {
        SoundManager::Instance->PlaySfx(
            type == ResourceType::CASH ? SFXList::REWARD_COINS_TO_HUD : SFXList::REWARD_OTHERS_TO_HUD, false, 0, false);
    }
    Text* amount = type == ResourceType::CASH ? game_.cash : type == ResourceType::GEMS ? game_.gems : game_.ticket;
    // The icon is looked up as a sibling of the counter's text. If the counter, its parent or the
    // icon is missing, the end equals the start and the flyer stays in place, but the amount is
    // still credited.
    Node* icon = amount != nullptr && amount->node().parent() ? amount->node().parent()->child("Icon") : nullptr;
    // The flyer: a gem over the story, from the badge to the counter's icon.
    Node& flyer = node().addChild("FlyingReward");
    flyer.sortingOrder = 21;
    // Both places are measured once, so a counter that moves during the flight is not followed.
    const Rect start = from.canvasRect();
    const Rect end = icon != nullptr ? icon->canvasRect() : start;
    // With the anchor at the origin and the pivot in the middle, position is the flyer's centre in
    // canvas coordinates, which is what the two tweens write.
    flyer.rect = RectLayout::at({0, 0}, {70, 70}, start.center(), {0.5f, 0.5f});
    flyer.add<Image>(Color::rgb(0x8E5CE6));
    flyer.addChild("Glyph").add<Text>("\u25C6", 48, Color::rgb(0xFFFFFF));
    flyer.child("Glyph")->rect = RectLayout::fill();
    std::vector<Tween> tweens;
    // x and y run as separate tweens of equal length. Only y is given the cubic ease, which bends
    // the path instead of drawing a straight line. Both steps hold a reference to the flyer, so it
    // must exist for the whole flight.
    tweens.push_back(startTween(scene().scheduler(), {.from = start.center().x,
                                                      .to = end.center().x,
                                                      .duration = kFlightSeconds,
                                                      .onStep = [&flyer](float x) { flyer.rect.position.x = x; }}));
    tweens.push_back(startTween(scene().scheduler(), {.from = start.center().y,
                                                      .to = end.center().y,
                                                      .duration = kFlightSeconds,
                                                      .ease = Ease::CubicIn,
                                                      .onStep = [&flyer](float y) { flyer.rect.position.y = y; }}));
    // The record is credited at once; the counter counts up to it.
    switch (type) {
        case ResourceType::CASH: game_.consumeResources(ResourceType::CASH, flyingValue); break;
        case ResourceType::TICKETS: game_.consumeResources(ResourceType::TICKETS, flyingValue); break;
        default: game_.consumeResources(ResourceType::GEMS, flyingValue); break;
    }
    co_await Wait::seconds(kArrivalSoundDelay);
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::REWARD_ARRIVE, false, 0, false);
    // Waits out the rest of the flight, 0.4 minus 0.2 seconds, so the flyer is removed when it
    // reaches the icon.
    co_await Wait::seconds(kFlightSeconds - kArrivalSoundDelay);
    // The punch is kept in a member rather than a local, so its handle does not end with this
    // routine.
    if (icon != nullptr) punches_.push_back(punchScale(scene().scheduler(), *icon, {1.2f, 1.2f}, kPunchSeconds));
    flyer.destroy();
    co_await Wait::seconds(kPunchSeconds);
}

}  // namespace kav
