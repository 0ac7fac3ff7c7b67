/*
 * Prepares the investment hub and opens the games behind its entries. start greys the locked
 * entries, raises the markers, sets up the word game's button and, in the tutorial, points at the
 * next entry. A click passes the level lock where the entry has one, then panelReady, and then
 * either shows the panel or asks the backend first. Answers are stored in the game's flags or the
 * player's record whether or not the hub is still there; openFromHub opens the panel only if it
 * is, which is why the handlers capture the GameManager and not the hub.
 */
#include "moneygames/InvestmentsManager.h"

#include <optional>
#include <string>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/OnBoardingNarrator.h"
#include "core/RewardedAdManager.h"
#include "core/SoundManager.h"
#include "core/TimerCountdowns.h"
#include "core/utility/CryptoCollection.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "moneygames/MoneyGameReply.h"
#include "platform/data/Preferences.h"
#include "platform/services/Analytics.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr const char* kNotYet = "Coming soon";
constexpr float kArrowHeight = 207.0f;
constexpr float kFitScale = 0.88f;
constexpr int kTradingLessonStep = 4;
constexpr const char* kUpliftChance = "uplift_chance";

void playChoose() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
}

std::string unlocksAt(int level) { return "Unlocks at level " + std::to_string(level); }

// Every picture of the entry takes the grey material, or its own again.
void setGrey(Node& node, bool grey) {
    // Nodes without a picture are only passed through to their children. Turning grey off sets
    // Normal and restores no earlier material, so a picture meant to have another one would lose
    // it here.
    if (auto* image = node.get<Image>()) image->material = grey ? ImageMaterial::Grey : ImageMaterial::Normal;
    for (const auto& child : node.children()) setGrey(*child, grey);
}

// The day's word games started, from a reply's "dailyUpliftSessionCount" (a number or its text).
std::optional<std::int32_t> sessionCount(const Json& map) {
    // A missing and an unreadable count both give an empty result, which callers take as "keep the
    // count you have".
    const Json* count = findMember(map, "dailyUpliftSessionCount");
    const auto value = count != nullptr ? readIntLenient(*count) : std::nullopt;
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// Creates the record on first use, for callers that write to it. setupUpliftButton only reads, so
// it works on a copy and creates nothing.
UpliftInfo& upliftOf(GameManager& game) {
    if (!game.currentPlayer.upliftInfo) game.currentPlayer.upliftInfo = UpliftInfo{};
    return *game.currentPlayer.upliftInfo;
}

// A reply's panel opens only from the hub: a player who has moved on keeps the screen they chose.
void openFromHub(GameManager& game, PrefabType type) {
    if (InvestmentsManager::Instance != nullptr) game.showPrefab(type);
}

}  // namespace

void InvestmentsManager::start() {
    game_.displayHudForStory(true);
    // The word game hides the shop's way in for gems.
    if (!game_.gemsPlus->activeSelf()) game_.gemsPlus->setActive(true);
    IsLoaded = true;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "invest_tab_opened",
                                 Json{{"episodes", Utility::episodesText(game_.currentPlayer)}});
    const std::int32_t level = game_.currentPlayer.level;
    // Reaching the level is enough to unlock, as in the click handlers, which test the same
    // constants. Grey is only a look: a locked entry still takes the click and answers with its
    // tip.
    setGrey(realEstateButton->node(), level < kRealEstateLevel);
    setGrey(stockButton->node(), level < kStockMarketLevel);
    markNewOptions();
    markCollection();
    setupUpliftButton();
    if (game_.resolutionType != ScreenResolutionType::NORMAL) entries->rect.scale = {kFitScale, kFitScale};
    startTutorialStep();
    game_.showInfoBubble("Money begets money. It is a good idea to invest some of your funds. The investment section "
                         "provides a range of options for you to explore.",
                         "investments", 670, 370);
}

void InvestmentsManager::markNewOptions() {
    Preferences& preferences = game_.runtime().preferences();
    const std::pair<const char*, Node*> options[] = {{Utility::STOCK_MARKET_OPTION_UNLOCKED, stockMarker},
                                                     {Utility::REAL_ESTATE_OPTION_UNLOCKED, realEstateMarker}};
    // Each key works once: it is deleted as soon as its marker shows, so the next visit starts
    // without it. The footer badge is refreshed after the key has gone.
    for (const auto& [key, marker] : options) {
        if (!preferences.has(key)) continue;
        marker->setActive(true);
        preferences.deleteKey(key);
        game_.updateFooterBadge();
    }
}

// No key is deleted here, so the marker comes back on each visit for as long as the collection is
// due.
void InvestmentsManager::markCollection() {
    if (!Utility::cryptoCollectionDue(game_.runtime().preferences(), game_.runtime().wallClock())) return;
    cryptoMarker->setActive(true);
    game_.updateFooterBadge();
}

void InvestmentsManager::startTutorialStep() {
    Preferences& preferences = game_.runtime().preferences();
    if (!preferences.has(Utility::TUTORIAL_ON_GOING)) return;
    // The trading result's popup stores this step when it closes during the tutorial. From then on
    // the hub points at the crypto entry, and the guide's lead into trading below is skipped.
    if (preferences.getInt(Utility::ON_BOARDING_STEP) == kTradingLessonStep) {
        game_.enforceClickToContinue(cryptoButton->node(), false, kArrowHeight);
        return;
    }
    // This step only leads into the trading lesson: while that panel is not in the game, it would hold the player
    // on an entry that opens nothing, on every visit.
    if (!game_.runtime().prefabs().contains(prefabName(PrefabType::INSTANT_TRADING))) return;
    GameManager& game = game_;
    game.showTheMan({"Ready to make a move? Let's dive into the world of smart investing!"}, [&game] {
        game.onBoardingPrefab->node().setActive(false);
        // The hub may have gone while the guide spoke.
        InvestmentsManager* hub = InvestmentsManager::Instance;
        // The step is logged only once the arrow has a hub to point at, so a player who left early
        // is not counted.
        if (hub == nullptr) return;
        game.enforceClickToContinue(hub->instantTradingButton->node(), false, kArrowHeight);
        EventManager::logTutorialEvent(game.runtime(), kTradingLessonStep);
    });
}

// Click handlers call this before they send a request or show a panel, so an entry without its
// panel answers with a tip and costs the player nothing.
bool InvestmentsManager::panelReady(PrefabType type, Node& tip) {
    if (game_.runtime().prefabs().contains(prefabName(type))) return true;
    game_.displayTip(tip, kNotYet);
    return false;
}

void InvestmentsManager::onCryptoClick() {
    playChoose();
    if (!panelReady(PrefabType::CRYPTOMINING, *cryptoTip)) return;
    GameManager& game = game_;
    sendMoneyGameScript(game, "checkCryptoStatus", std::nullopt, {.succeeded = [&game](const Json& map) {
                            // The answer is stored before the panel opens, so that it is already
                            // there when the panel starts.
                            game.addOrUpdateFlag(CRYPTO_DATA, map);
                            openFromHub(game, PrefabType::CRYPTOMINING);
                        }});
}

void InvestmentsManager::onSP500Click() {
    playChoose();
    // The level is tested before the panel, so a player below it reads which level is needed and
    // not "Coming soon".
    if (game_.currentPlayer.level < kStockMarketLevel) {
        game_.displayTip(*stockTip, unlocksAt(kStockMarketLevel));
        return;
    }
    if (!panelReady(PrefabType::SP500, *stockTip)) return;
    GameManager& game = game_;
    sendMoneyGameScript(game, "checkStocks", std::nullopt, {.succeeded = [&game](const Json& map) {
                            game.addOrUpdateFlag(STOCKS_DATA, map);
                            openFromHub(game, PrefabType::SP500);
                        }});
}

void InvestmentsManager::onRealEstateClick() {
    playChoose();
    if (game_.currentPlayer.level < kRealEstateLevel) {
        game_.displayTip(*realEstateTip, unlocksAt(kRealEstateLevel));
        return;
    }
    // Opens directly, with no request to the backend, unlike the crypto and stock entries.
    if (panelReady(PrefabType::REAL_ESTATE, *realEstateTip)) game_.showPrefab(PrefabType::REAL_ESTATE);
}

// Has no level lock and sends nothing: the trading panel turns to the backend itself once a stake
// is paid.
void InvestmentsManager::onTradingClick() {
    playChoose();
    if (panelReady(PrefabType::INSTANT_TRADING, *instantTradingTip)) game_.showPrefab(PrefabType::INSTANT_TRADING);
}

void InvestmentsManager::playUplift() {
    playChoose();
    // Without the game's panel a started game would be spent on nothing.
    if (!panelReady(PrefabType::UPLIFT, *upliftTip)) return;
    GameManager& game = game_;
    sendMoneyGameScript(game, "upliftBidding", std::nullopt, {.succeeded = [&game](const Json& map) {
                            // The new count is stored even if the player has left the hub, since
                            // the game has been started on the backend; only opening the panel
                            // depends on the hub.
                            if (auto count = sessionCount(map)) upliftOf(game).dailyUpliftSessionCount = *count;
                            openFromHub(game, PrefabType::UPLIFT);
                        }});
}

void InvestmentsManager::hideRealEstateInfo() { game_.hideTip(*realEstateTip); }

void InvestmentsManager::hideStockseInfo() { game_.hideTip(*stockTip); }

void InvestmentsManager::watchAdToGainChance() {
    RewardedAdManager& ads = game_.maxManager();
    if (!ads.IsRewardedAdReady(RVAdUnits::MESSAGE_RV)) return;
    // The ad manager brings the reward here while the hub shows.
    game_.addOrUpdateFlag(AD_UNIT, std::string(kUpliftChance));
    ads.ShowRewardedAd(RVAdUnits::MESSAGE_RV);
}

void InvestmentsManager::showDailyTimer() {
    const auto timer = game_.timerSet.find("dailyTimer");
    // Without the timer's entry the last text stays.
    if (timer == game_.timerSet.end()) return;
    timerText->text = convertEnergyTimerToText(timer->second / 1000);
}

void InvestmentsManager::getAdsRewards() {
    GameManager& game = game_;
    // The same script serves the trading panel; "type" tells the backend which game gets the extra
    // chance.
    sendMoneyGameScript(game, "addOneDailyChanceViaRV", Json{{"type", "uplift"}},
                        {.succeeded = [&game](const Json& map) {
                            UpliftInfo& uplift = upliftOf(game);
                            // Cleared before setupUpliftButton runs, so the video is not offered
                            // again even if the reply brings no count that lets the player in.
                            uplift.adChance = false;
                            if (auto count = sessionCount(map)) uplift.dailyUpliftSessionCount = *count;
                            if (InvestmentsManager::Instance != nullptr) InvestmentsManager::Instance->setupUpliftButton();
                        }});
}

// Switches the entry between two states: games left, with the fill and the number, or none left,
// with the timer and perhaps the video. Each branch also sets the video button, so nothing stays
// over from the other state.
void InvestmentsManager::setupUpliftButton() {
    const UpliftInfo uplift = game_.currentPlayer.upliftInfo.value_or(UpliftInfo{});
    const int played = uplift.dailyUpliftSessionCount;
    const bool on = played < kDailyGames;
    upliftAnimator->play(on ? "Uplift_On" : "Uplift_Off");
    upliftButton->interactable = on;
    remainingGames->setActive(on);
    timerBar->setActive(!on);
    if (on) {
        const int left = kDailyGames - played;
        // Both sides are made float because an integer division would give 0 for every part-filled
        // bar. If the limit were 3, one game played would leave 2 and fill about 0.67.
        remainingGamesFill->fillAmount = static_cast<float>(left) / static_cast<float>(kDailyGames);
        remainingGamesText->text = std::to_string(left);
        watchVideoButton->setActive(false);
        return;
    }
    // The text is set now, so the timer just shown does not appear with an old value while an
    // entry for it exists.
    showDailyTimer();
    watchVideoButton->setActive(uplift.adChance && game_.maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV));
}

}  // namespace kav
