/*
 * Shows the player's goals as a scrolling column of rows, has the backend pay a reached goal and
 * plays the reward before the rows are rebuilt. On start the display order is copied into a map,
 * from which loadAchievements builds a row for each type that the player's records hold and the
 * level allows. The reply to a collect request goes to onCollected, which takes over the returned
 * records, finds the row again by type and starts showReward on it. The old rows stay up until
 * both flights end, since a rebuild destroys the row they start from.
 */
#include "progression/AchievementManager.h"

#include <cmath>
#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "platform/data/JsonBinder.h"
#include "platform/data/Preferences.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/AchievementElementManager.h"
#include "progression/RewardPictures.h"

namespace kav {
namespace {

constexpr const char* kCollected = "sucessful";
constexpr int kTradingLevel = 5;
constexpr int kRealEstateLevel = 10;
constexpr float kRowHeight = 330.0f;
constexpr float kRowGap = 24.0f;
constexpr float kRowsTop = 20.0f;
constexpr float kSwipeSpeed = 1000.0f;

// Two types wait for a level and the others show at once. At level 7, for example, "trading" has a
// row and "realEstate" has none.
bool shownAtLevel(const std::string& type, int level) {
    if (type == "trading") return level >= kTradingLevel;
    if (type == "realEstate") return level >= kRealEstateLevel;
    return true;
}

}  // namespace

// The index is the position in goalTypes, so "mining" gives 2. An unknown type gives no value,
// which callers must tell apart from index 0.
std::optional<int> AchievementManager::displayIndex(const std::string& type) {
    for (std::size_t i = 0; i < goalTypes.size(); ++i)
        if (type == goalTypes[i]) return static_cast<int>(i);
    return std::nullopt;
}

void AchievementManager::start() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMusic(MusicList::MENU, 0, true);
    // Must be filled before loadAchievements, which walks this map; its ordered integer keys put
    // the rows in display order.
    for (std::size_t i = 0; i < goalTypes.size(); ++i) typeByIndex[static_cast<int>(i)] = goalTypes[i];
    game_.runtime().preferences().setInt(Utility::GOAL_NOTIFICATION, 0);
    game_.updateFooterBadge();
    loadAchievements();
    const PlayerBean& player = game_.currentPlayer;
    EventManager::logCustomEvent(
        game_.runtime(), game_.currentPlayer, "goals_tab_opened",
        Json{{"episodes", Utility::episodesText(player)}, {"user_id", player.id}, {"level", player.level}});
    IsLoaded = true;
    game_.showInfoBubble("These missions will guide you in your journey towards success! Never lose sight of your goals.",
                         "goals", 720, 320);
}

void AchievementManager::stopDrag() {
    // The velocity is signed, so its size is compared: a drag ending at -1200 sounds like one
    // ending at 1200, while 999 stays silent.
    if (scrollView != nullptr && std::abs(scrollView->velocity.y) >= kSwipeSpeed && SoundManager::Instance != nullptr)
        SoundManager::Instance->PlaySfx(SFXList::SWIPE);
}

void AchievementManager::loadAchievements() {
    scrollParent->destroyChildren();
    const int level = game_.currentPlayer.level;
    // Offset of the next row. Each row shown moves it on by 330 + 24, so three rows leave it at 20
    // + 3 * 354 = 1082; a skipped type leaves no gap.
    float y = kRowsTop;
    // Every display index is looked at, whatever the number of goals held; a type the records lack is skipped.
    for (const auto& [index, type] : typeByIndex) {
        const auto goal = game_.allAchievements.find(type);
        if (goal == game_.allAchievements.end() || !shownAtLevel(type, level)) continue;
        // try_emplace keeps an entry that already exists, so later rebuilds leave it unchanged.
        indexByType.try_emplace(type, index);
        Node& row = achievementElementPrefab(*scrollParent);
        row.name = type;  // a path per row: "Rows/card/Collect"
        row.rect = RectLayout::spanX(0.03f, 0.97f, 0, kRowHeight, y);
        row.get<AchievementElementManager>()->initialize(goal->second, type);
        y += kRowHeight + kRowGap;
    }
    // The content height follows the rows just built, including the gap after the last one; with
    // no rows it is 20.
    scrollParent->rect.sizeDelta.y = y;
}

void AchievementManager::collectAchievement(const std::string& typeAchievement,
                                            AchievementElementManager& /*elementManager*/) {
    game_.backend().callCloudScript(
        "collectAchievementReward",
        [type = typeAchievement](const CloudScriptResult& result) {
            // The screen may have gone while the backend answered; the row is found again by its type.
            if (AchievementManager* screen = AchievementManager::Instance) screen->onCollected(type, result);
        },
        Json{{"type", typeAchievement}});
}

// Children without the row component are passed over. A null result is normal, and onCollected
// then credits the reward without a flight.
AchievementElementManager* AchievementManager::row(const std::string& type) const {
    for (const auto& child : scrollParent->children())
        if (auto* goal = child->get<AchievementElementManager>(); goal && goal->myAchievementType == type) return goal;
    return nullptr;
}

void AchievementManager::onCollected(const std::string& type, const CloudScriptResult& result) {
    // Hidden before anything is checked, so the early returns below cannot leave the overlay up.
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(game_, result);
        return;
    }
    if (!hasStatus(*map, kCollected)) return;
    const auto held = game_.allAchievements.find(type);
    // Copied out before the records are replaced below, which invalidates held and may bring in a
    // new level for this goal. The logged event thus names the level held at collection, or 0 if
    // the type had no record.
    const std::int32_t level = held == game_.allAchievements.end() ? 0 : held->second.achievementLevel;
    JsonBinder binder(*map, "collectAchievementReward");
    // If the reply has no readable record map, the records already held stay in place.
    if (auto goals = readRecordMapMember<MyAchievement>(binder, "myAchievements")) game_.allAchievements = std::move(*goals);
    std::int32_t gems = 0;
    std::int32_t tickets = 0;
    // Both amounts must bind. If the gems fail, the tickets are not even tried, and nothing is
    // credited or flown.
    const bool rewarded = bindMember(*map, "gemsReward", gems) == BindResult::Applied &&
                          bindMember(*map, "ticketReward", tickets) == BindResult::Applied;
    AchievementElementManager* goal = row(type);
    if (!rewarded || goal == nullptr) {
        // Without a row to fly from, what the backend paid still reaches the record and the top bar.
        if (rewarded) {
            game_.consumeResources(ResourceType::TICKETS, tickets);
            game_.consumeResources(ResourceType::GEMS, gems);
        }
        loadAchievements();
        return;
    }
    // The rows are not rebuilt on this path yet, because the routine still works on the row behind
    // goal; it rebuilds them itself at its end.
    node().startRoutine(showReward(gems, tickets, *goal, type, level), "goal reward");
}

// The routine runs on after its caller has returned, so the type is taken by value. The row is
// only referenced and has to exist until the second flight ends. Tickets fly first from slot 0,
// then gems from slot 1, each awaited so that the flights do not overlap.
Routine AchievementManager::showReward(std::int32_t gemsReward, std::int32_t ticketsReward,
                                       AchievementElementManager& elementManager, std::string typeAchievement,
                                       std::int32_t goalLevel) {
    co_await elementManager.showFlyingRewad(
        FlyingReward(elementManager.flyingRewardParticles[0], ticketsReward, ResourceType::TICKETS),
        elementManager.flyingRewardTextures[0]);
    co_await elementManager.showFlyingRewad(
        FlyingReward(elementManager.flyingRewardParticles[1], gemsReward, ResourceType::GEMS),
        elementManager.flyingRewardTextures[1]);
    const PlayerBean& player = game_.currentPlayer;
    // The goal_id joins the type and the level passed in: "card" at level 3 gives "card_3". The
    // balances are read after both flights.
    EventManager::logCustomEvent(game_.runtime(), player, "goal_reward_claimed",
                                 Json{{"episodes", Utility::episodesText(player)},
                                      {"goal_id", typeAchievement + "_" + std::to_string(goalLevel)},
                                      {"tickets_balance", player.tickets},
                                      {"diamonds_balance", player.gems},
                                      {"tickets_earned", ticketsReward},
                                      {"diamonds_earned", gemsReward},
                                      {"user_id", player.id},
                                      {"level", player.level}});
    EventManager::currencyAccrualEvent(game_.runtime(), "diamonds", gemsReward, "goals", CurrencyFlow::Earned);
    EventManager::currencyAccrualEvent(game_.runtime(), "tickets", ticketsReward, "goals", CurrencyFlow::Earned);
    loadAchievements();
}

}  // namespace kav

namespace kav {

Node& buildAchievementPanel(Node& parent, GameManager& game, const RewardPictures& pictures) {
    Node& panel = parent.addChild("AchievementPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(Color::rgb(0x14203A));
    Text& title = addText(panel, "Title", RectLayout::spanX(0.05f, 0.95f, 0, 110, 30), 72, Color::rgb(0xF6F1E4));
    title.text = "GOALS";
    title.bold = true;
    Node& view = panel.addChild("Scroll");
    view.rect = RectLayout::fill(0, 170, 0, 0);
    view.clipsChildren = true;
    Node& rows = view.addChild("Rows");
    // The height starts at 0 and is set by loadAchievements; with the pivot on the top edge, the
    // content grows downwards.
    rows.rect = RectLayout::spanX(0, 1, 0, 0);
    rows.rect.pivot = {0.5f, 0};
    auto& scroll = view.add<InertialScrollView>(rows, false, true);
    auto& screen = panel.add<AchievementManager>(game);
    screen.scrollParent = &rows;
    screen.scrollView = &scroll;
    scroll.onEndDrag = [&screen] { screen.stopDrag(); };
    // The flyers' order must match the slots showReward uses, tickets at 0 and gems at 1, hence
    // picture 2 comes before picture 1.
    const GoalRowPictures rowPictures{.icons = pictures.goalIcons,
                                      .flyers = {pictures.icons.at(2), pictures.icons.at(1)},
                                      .currency = pictures.icons.at(0)};
    // The factory is called long after this function returns, so it holds its own copy of
    // rowPictures; game is held by reference and must outlive the panel.
    screen.achievementElementPrefab = [&game, rowPictures](Node& under) -> Node& {
        return buildAchievementRow(under, game, rowPictures);
    };
    return panel;
}

}  // namespace kav
