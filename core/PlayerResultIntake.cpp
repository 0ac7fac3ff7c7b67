/*
 * Takes a backend result apart member by member, stores the values in the player record, updates
 * the top bar and starts timers and popups through the game manager's calls.
 * getPlayerDataFromServer handles the full player result, while three smaller entry points refresh
 * balances only; both routes end in setTickets, setCash and setGems, so record and bar change
 * together. The full result first decides whether the loyalty calendar is due, and later steps
 * read that decision to hold their popups back behind flags. The calls are invoked without a
 * check, so they must be filled in before a result arrives.
 */
#include "core/PlayerResultIntake.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/RealEstateIncome.h"
#include "core/TopBar.h"
#include "core/player/PlayerBean.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/CollectiblesBadges.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/LoginIdFile.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryContentMarkers.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TitleConfig.h"
#include "core/utility/UtilityValues.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr std::int64_t kSocialPointsShownInFull = 99999;
// Sent as the recharge time when tickets are full, in place of a count of milliseconds.
constexpr std::int64_t kNoRecharge = -1;

// Progress inside the current level: 0..1, and 0 when the level has no width.
float levelProgress(std::int64_t socialPoints, int level) {
    // Level n runs from boundary n - 1 to boundary n. With boundaries 100 and 300, 150 points give
    // 50 / 200 = 0.25, and 350 points give 1.25, which is clamped to 1.
    const std::int64_t low = Utility::levelBoundaries(level - 1);
    const std::int64_t high = Utility::levelBoundaries(level);
    if (high <= low) return 0.0f;
    const double progress = static_cast<double>(socialPoints - low) / static_cast<double>(high - low);
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// True for exactly one story whose id has this prefix. The size test comes first because begin()
// of an empty map must not be dereferenced.
bool storyIdStartsShared(const StoryStates& stories) {
    return stories.size() == 1 && stories.begin()->first.starts_with("STORY_A");
}

// An offer member is read only when the backend says it "succeeded".
std::optional<Json> succeededMember(JsonBinder& binder, const char* member) {
    auto offer = objectMember(binder, member);
    if (!offer) return std::nullopt;
    std::string status;
    // A missing status leaves the string empty, so such an offer is dropped like one that failed.
    JsonBinder(*offer, member).read("status", status);
    if (status != "succeeded") return std::nullopt;
    return offer;
}

}  // namespace

// The order of the steps carries meaning. The level is stored before the social points, whose
// label and bar are worked out from it, and extraData is stored before the offerwall step, which
// reads it from the record. Each step skips what is absent, so a partial result is still applied
// as far as it goes.
bool PlayerResultIntake::getPlayerDataFromServer(const Json& result, const std::string& id) {
    // Opened before the first read so that problems met by the nested binders below count towards
    // the return value as well.
    const BindProblemScope problems;
    PlayerBean& player = record_.player;
    player.id = id;
    JsonBinder binder(result, "player result");
    // Must be set before the steps below: the loyalty, real estate, offerwall and offer steps
    // choose between acting now and leaving a flag by it.
    loyaltyDue_ = loyaltyDue(binder);

    if (auto values = objectMember(binder, "configurationValues")) Utility::applyConfigurationValues(*values);
    applyLevel(binder);
    applySocialPoints(binder);
    if (std::int64_t chest = 0; binder.read("nextChestRewardTime", chest)) calls_.countDownChestRewardTimer(chest);
    applyVirtualCurrency(binder);
    applyLoyalty(binder);
    if (std::int64_t midnight = 0; binder.read("nextLoyaltyReward", midnight)) calls_.launchDailyTimer(midnight);
    binder.field("dailyAdReward", player.dailyAdReward).field("dailyIncome", player.dailyIncome);
    if (auto cards = objectMember(binder, "unlockedCardList"))
        Utility::addCardsToCollectiblesBadge(runtime_.preferences(), *cards, calls_.updateFooterBadge);
    applyStoryMaps(binder);
    applyStories(binder);
    applyMiniGames(binder);
    binder.field("displayName", player.displayName);
    applyStarterPack(binder);
    binder.field("playerSex", player.playerSex);
    // The offerwall step runs only when this result brought extraData; run on the record's older
    // copy, it would announce the same reward again.
    if (auto extra = objectMember(binder, "extraData")) {
        player.extraData = *extra;
        applyOfferwall();
    }
    applyFeaturedPack(binder);
    if (auto covers = readRecordListMember<CoverFeaturedStoryInfo>(binder, "storiesFeaturedCover"))
        player.storiesFeaturedCover = *covers;
    binder.field("restorableId", player.restorableId);
    if (auto uplift = readRecordMember<UpliftInfo>(binder, "upliftInfo")) player.upliftInfo = *uplift;
    // Tests the record and not the result, so stories kept from an earlier result refresh the
    // marks too.
    if (player.storiesState) calls_.refreshNewContentMarks();
    // Unlike the other members, this one does not keep its old value: a result without it leaves
    // the count at 0.
    player.chaptersCompleted = 0;
    binder.field("chaptersCompleted", player.chaptersCompleted)
        .field("getStoryRewardsByChest", player.getStoryRewardsByChest)
        .field("displayNameChosen", player.displayNameChosen);
    applyUserIdentities(binder);
    binder.field("storyOnBoardingLink", player.storyOnBoardingLink);
    calls_.deleteOldChapterFolders();
    return problems.problems().empty();
}

// The values read here are thrown away; only the presence and shape of the four members count. If
// one is missing or wrong, the calendar is not due and popups are shown directly instead of
// waiting for its chest.
bool PlayerResultIntake::loyaltyDue(JsonBinder& binder) {
    int day = 0;
    std::int64_t next = 0;
    return objectMember(binder, "loyaltyReward") && arrayMember(binder, "loyaltyRewardList") &&
           binder.read("loyaltyRewardDay", day) && binder.read("nextLoyaltyReward", next);
}

void PlayerResultIntake::applyLevel(JsonBinder& binder) {
    PlayerBean& player = record_.player;
    if (!binder.read("level", player.level)) return;
    bar_.level->text = std::to_string(player.level);
    if (player.level < Utility::LEADERBOARD_LEVEL_UNLOCK) {
        if (auto* button = bar_.trophee->get<Image>()) button->material = ImageMaterial::Grey;
    }
}

// The label shows the points over the upper boundary of the current level, while the bar shows the
// share of the way from the lower boundary to the upper one.
void PlayerResultIntake::applySocialPoints(JsonBinder& binder) {
    PlayerBean& player = record_.player;
    if (!binder.read("socialPoints", player.socialPoints)) return;
    bar_.socialPoints->text = Utility::reduceNumber(player.socialPoints, kSocialPointsShownInFull) + "/" +
                              Utility::reduceNumber(Utility::levelBoundaries(player.level), kSocialPointsShownInFull);
    bar_.spBar->fillAmount = levelProgress(player.socialPoints, player.level);
}

void PlayerResultIntake::applyVirtualCurrency(JsonBinder& binder) {
    auto currencies = objectMember(binder, "virtualCurrency");
    if (!currencies) return;
    // Optional: without recharge times the balances are still applied, but no new ticket recharge
    // time is set.
    const auto rechargeTimes = objectMember(binder, "virtualCurrencyRechargeTimes");
    updatevirtualCurrencies(*currencies, rechargeTimes ? &*rechargeTimes : nullptr);
    // The ticket countdown starts with the first balances of this game's life.
    if (record_.loginCompleted) return;
    // The record holds a reference, so this sets the game manager's own flag, and later results
    // update balances without starting the countdown again.
    record_.loginCompleted = true;
    calls_.startTicketCountdown();
}

void PlayerResultIntake::applyLoyalty(JsonBinder& binder) {
    // The two dereferences below depend on this return: loyaltyDue has already found the reward to
    // be an object and the list to be an array.
    if (!loyaltyDue_) return;
    const auto reward = readRecordMember<LoyaltyRewardData>(binder, "loyaltyReward");
    const auto days = readRecordListMember<LoyaltyRewardBean>(binder, "loyaltyRewardList");
    int progress = 0;
    std::int64_t next = 0;
    binder.read("loyaltyRewardDay", progress);
    binder.read("nextLoyaltyReward", next);
    flag(LOYALTY, true);
    flag(LOYALTY_REWARD_LIST, *days);
    flag(LOYALTY_REWARD, *reward);
    flag(LOYALTY_PROGRESS, progress);
    // The time is read in 64 bits but handed to the flag as an int, so a larger value is stored as
    // the largest int.
    flag(NEXT_LOYALTY_REWARD, clampToInt(next));
}

// A map that is present replaces the record's map whole; entries are not merged. Each of the four
// is applied on its own, so one that is missing does not hold up the others.
void PlayerResultIntake::applyStoryMaps(JsonBinder& binder) {
    PlayerBean& player = record_.player;
    if (auto maps = readStoryTextMapsMember(binder, "storyChoices")) player.storyChoices = *maps;
    if (auto names = readTextMapMember(binder, "CharacterNames")) player.characterNames = *names;
    if (auto maps = readStoryTextMapsMember(binder, "storyCharacterChoices")) player.storyCharacterChoices = *maps;
    if (auto maps = readStoryTextMapsMember(binder, "storyCharacterVariations"))
        player.storyCharacterVariations = *maps;
}

void PlayerResultIntake::applyStories(JsonBinder& binder) {
    PlayerBean& player = record_.player;
    if (auto stories = readRecordMapMember<StoryState>(binder, "storiesState")) {
        player.storiesState = std::move(*stories);
        // Looks at the record's copy, because the local one has just been moved from. The
        // preference is only ever set here; a later result with more stories does not clear it.
        if (storyIdStartsShared(*player.storiesState))
            runtime_.preferences().setInt(Utility::SHARED_STORY_NAME_NOT_CHOSEN, 1);
    }
    if (std::string current; binder.read("currentStoryId", current)) player.currentStoryId = current;
}

void PlayerResultIntake::applyMiniGames(JsonBinder& binder) {
    PlayerBean& player = record_.player;
    if (auto crypto = readRecordMember<CryptoInfo>(binder, "cryptoInfo")) player.cryptoInfo = *crypto;
    if (auto estate = readRecordMember<RealEstateInfo>(binder, "realEstateInfo")) {
        // Stored first, because the income step reads the record. It runs only when the result
        // brought this member, so a result without it does not announce the income again.
        player.realEstateInfo = *estate;
        applyRealEstateIncome();
    }
    if (auto trading = readRecordMember<InstantTradingInfo>(binder, "instantTradingInfo"))
        player.instantTradingInfo = *trading;
}

void PlayerResultIntake::applyRealEstateIncome() {
    const RealEstateInfo& estate = record_.player.realEstateInfo;
    if (estate.totalDailyRevenue <= 0) return;
    // The loyalty calendar comes first; its chest shows the income when it closes.
    if (loyaltyDue_) {
        flag(DELAYED_REAL_ESTATE_INFO, true);
        return;
    }
    calls_.showMessage(realEstateIncomeMessage(record_.player, runtime_, calls_.showGoalValidation));
}

void PlayerResultIntake::applyStarterPack(JsonBinder& binder) {
    auto catalog = succeededMember(binder, "starterPackCatalog");
    if (!catalog) return;
    JsonBinder fields(*catalog, "starterPackCatalog");
    // The record first: the offer shows what it holds.
    if (auto info = readRecordMember<StarterPackInfo>(fields, "starterPackInfo"))
        record_.player.starterPackInfo = *info;
    // The last argument lets an offer that is no longer new still pop up when the preferences hold
    // the delayed-popup key. The featured pack passes false there, so its popup depends on "new"
    // alone.
    applyOfferTimer(fields, calls_.launchStarterPackTimer, calls_.showStarterpackPop, STARTER_PACK_POP,
                    runtime_.preferences().has(Utility::NEXT_CHAPTER_POP_OPEN_DELAYED));
}

void PlayerResultIntake::applyOfferwall() {
    const Json& extraData = record_.player.extraData;
    if (!findMember(extraData, "offerwallTickets") && !findMember(extraData, "offerwallDiamonds")) return;
    // Only the flag is left in this case: the message is not built and the analytics events are
    // not sent here.
    if (loyaltyDue_) {
        flag(DELAYED_OFFERWALL_REWARDS, true);
        return;
    }
    MessageInfo message;
    message.category = MessageCategory::BADGE;
    message.type = MessageType::OFFERWALL;
    message.title = "OFFER REWARD";
    addOfferwallReward(message, "offerwallDiamonds", "diamonds", "DIAMONDS", ResourceType::GEMS);
    addOfferwallReward(message, "offerwallTickets", "tickets", "TICKETS", ResourceType::TICKETS);
    calls_.showMessage(std::move(message));
}

// Adds one reward line and sends two analytics events for it. With 5 under "offerwallTickets" the
// line reads "5" and both events carry 5; a member that is absent or not a number adds no line and
// sends nothing.
void PlayerResultIntake::addOfferwallReward(MessageInfo& message, const char* member, const char* currency,
                                            const char* title, ResourceType resource) {
    JsonBinder extraData(record_.player.extraData, "extraData");
    int amount = 0;
    if (!extraData.read(member, amount)) return;
    message.rewards.push_back({title, resource, RewardValue(std::to_string(amount), amount, true)});
    EventManager::currencyAccrualEvent(runtime_, currency, amount, "shop", CurrencyFlow::Earned);
    EventManager::offerwallEvent(runtime_, record_.player, currency, amount);
}

void PlayerResultIntake::applyFeaturedPack(JsonBinder& binder) {
    auto member = succeededMember(binder, "featuredPackInfo");
    if (!member) return;
    JsonBinder fields(*member, "featuredPackInfo");
    if (auto info = readRecordMember<FeaturedPackInfo>(fields, "featuredPackInfo"))
        record_.player.featuredPackInfo = *info;
    applyOfferTimer(fields, calls_.launchFeaturedPackTimer, calls_.showFeaturedPackPop, FEATURED_PACK_POP, false);
}

// Without a remaining time nothing happens at all. Otherwise the countdown starts in every case,
// and the popup depends on the offer being new or held back. A new offer with 3600 left while the
// calendar is due stores 3600 in the flag and starts the countdown with 3600; with no calendar
// due, showOffer gets the 3600 instead of the flag.
void PlayerResultIntake::applyOfferTimer(JsonBinder& offer, const std::function<void(std::int64_t)>& startCountdown,
                                         const std::function<void(std::int64_t)>& showOffer,
                                         FlagKey<std::int64_t> offerFlag, bool heldBackOffer) {
    std::int64_t remaining = 0;
    if (!offer.read("expirationRemainingTime", remaining)) return;
    bool isNew = false;
    offer.read("new", isNew);
    if (isNew || heldBackOffer) {
        // The loyalty chest shows a due offer when it closes.
        if (loyaltyDue_)
            flag(offerFlag, remaining);
        else
            showOffer(remaining);
    }
    startCountdown(remaining);
}

void PlayerResultIntake::applyUserIdentities(JsonBinder& binder) {
    auto identities = readTextMapMember(binder, "userIdentities");
    if (!identities) return;
    record_.player.userIdentities = *identities;
    Preferences& preferences = runtime_.preferences();
    const auto customId = identities->find("CustomId");
    // An id already in the preferences is never replaced by the backend's. On the first one, the
    // preferences and the login id file are written together so that both hold the same id.
    if (!preferences.has(Utility::PLAYER_ID) && customId != identities->end()) {
        preferences.setString(Utility::PLAYER_ID, customId->second);
        LoginIdFile(runtime_.dataDirectory()).write(customId->second);
    }
}

// The currencies are independent: one that is missing leaves its balance and label alone. Tickets
// come last because a result without them returns early, which also leaves the ticket timer
// untouched.
void PlayerResultIntake::updatevirtualCurrencies(const Json& virtualCurrencies, const Json* rechargeTimes) {
    JsonBinder binder(virtualCurrencies, "virtualCurrency");
    if (std::int64_t cash = 0; binder.read("CS", cash)) setCash(cash);
    if (int gems = 0; binder.read("GM", gems)) setGems(gems);
    int tickets = 0;
    if (!binder.read("TK", tickets)) return;
    std::optional<Json> ticketRecharge;
    if (rechargeTimes != nullptr) {
        JsonBinder times(*rechargeTimes, "virtualCurrencyRechargeTimes");
        // The recharge times are keyed by currency, so the ticket entry has to be taken out before
        // setTickets can read its seconds.
        ticketRecharge = objectMember(times, "TK");
    }
    setTickets(tickets, ticketRecharge ? &*ticketRecharge : nullptr);
}

void PlayerResultIntake::updateTicketInfo(const Json& resultMap) {
    JsonBinder binder(resultMap, "getTicketInfo");
    // Here the seconds lie beside the balance in the same object, so the whole map serves as the
    // recharge entry.
    if (int tickets = 0; binder.read("TK", tickets)) setTickets(tickets, &resultMap);
}

// Applies the balance left after spending one currency. The balance is the new total, not the
// amount spent, so it overwrites the record's value. A currency code other than the three below
// changes nothing.
void PlayerResultIntake::updateSubstractedResourceInfo(std::string_view currency, const Json& resultMap) {
    JsonBinder binder(resultMap, "consumed resources");
    auto playerData = objectMember(binder, "playerData");
    if (!playerData) return;
    JsonBinder data(*playerData, "playerData");
    std::int64_t balance = 0;
    if (!data.read("Balance", balance)) return;
    if (currency == "TK") {
        std::optional<Json> ticketRecharge;
        if (auto times = objectMember(data, "VirtualCurrencyRechargeTimes")) {
            JsonBinder timesBinder(*times, "VirtualCurrencyRechargeTimes");
            ticketRecharge = objectMember(timesBinder, "TK");
        }
        // Balances arrive in 64 bits; tickets and gems are kept as int and are clamped, while cash
        // is stored as it comes.
        setTickets(clampToInt(balance), ticketRecharge ? &*ticketRecharge : nullptr);
    } else if (currency == "GM") {
        setGems(clampToInt(balance));
    } else if (currency == "CS") {
        setCash(balance);
    }
}

// Below the maximum the timer is shown, and a recharge entry of 90 seconds is passed on as 90000
// milliseconds. If the entry is missing, the timer is still shown and the recharge time set
// earlier stays. At or above the maximum the recharge time is cleared and the timer hidden.
void PlayerResultIntake::setTickets(int tickets, const Json* rechargeTimes) {
    record_.player.tickets = tickets;
    bar_.ticket->text = std::to_string(tickets);
    const bool recharging = tickets < Utility::TICKET_MAX_VALUE;
    if (recharging && rechargeTimes != nullptr) {
        JsonBinder binder(*rechargeTimes, "ticket recharge");
        if (std::int64_t seconds = 0; binder.read("SecondsToRecharge", seconds))
            calls_.setTicketRecharge(seconds * 1000);
    }
    if (!recharging) calls_.setTicketRecharge(kNoRecharge);
    calls_.showTicketTimer(recharging);
}

void PlayerResultIntake::setCash(std::int64_t cash) {
    record_.player.cash = cash;
    bar_.cash->text = std::to_string(cash);
}

void PlayerResultIntake::setGems(int gems) {
    record_.player.gems = gems;
    bar_.gems->text = std::to_string(gems);
}

}  // namespace kav
