/*
 * Runs the shop screen: it fills the sections from the game manager's shop data and player record,
 * stacks them in a scroll view and handles the daily rewarded ad. buildShopPanel wires the nodes,
 * then start and init load the content. loadItems can run again after a purchase, so the loaders
 * clear old tiles and rows before filling them, and layOutSections comes last because it needs
 * their sizes. An ad's reward travels from getAdsRewards through a backend call to
 * onDailyAdReward, which reaches the panel through ShopManager::Instance.
 */
#include "progression/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MessageInfo.h"
#include "core/MusicList.h"
#include "core/RewardedAdManager.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"
#include "platform/services/Analytics.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/ShopItemManager.h"
#include "progression/ShopPanel.h"
#include "progression/ShopTexts.h"

namespace kav {
namespace {

constexpr float kSwipeSpeed = 1000;
// A share of the scroll's travel, not a distance in canvas units.
constexpr float kSnap = 0.15f;
constexpr float kPanelTop = 180;
constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kChip = Color::rgb(0x2C3E66);
constexpr Color kAdOutline = Color::rgb(0x73952F);
constexpr Color kGreyOutline = Color::rgb(0x9A9A9A);
constexpr const char* kNoAdReady = "No ad to watch just now: try again in a moment!";
constexpr const char* kStarterCatalog = "starterPackCatalog";

// The values are child positions under the featured rows, used directly by showRow, so the rows
// have to be built in this order.
enum FeaturedRow { ExtraDiamondsRow = 0, TicketsRow = 1, CashRow = 2, CardRow = 3 };

// A countdown of the game manager's timer map, while it runs.
std::optional<std::int64_t> timeLeft(const GameManager& game, std::string_view timer) {
    const auto entry = game.timerSet.find(timer);
    // No entry gives nullopt, which callers can tell apart from a countdown that stands at 0.
    return entry == game.timerSet.end() ? std::nullopt : std::optional(entry->second);
}

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

// These helpers reach nodes by position and without null checks. The holder needs the card as
// child 0 and the price's parent as child 1; the card needs its main image as child 0 and the rows
// as child 2.
Node& featuredCard(const Node& holder) { return *holder.child(0); }
Node& featuredRows(const Node& holder) { return *featuredCard(holder).child(2); }
Text& featuredPriceText(const Node& holder) { return *holder.child(1)->child(0)->get<Text>(); }

// The images that show an obtained featured pack in grey: the holder, its card, the card's main image, the rows.
template <class Act>
void forFeaturedImages(const Node& holder, Act act) {
    act(*holder.get<Image>());
    act(*featuredCard(holder).get<Image>());
    act(*featuredCard(holder).child(0)->get<Image>());
    // Hidden rows are included, so greying and resetting touch the same images whichever rows the
    // pack shows.
    for (const auto& row : featuredRows(holder).children()) act(*row->child(0)->get<Image>());
}

void showRow(const Node& holder, FeaturedRow row, const std::string& text) {
    Node& shown = *featuredRows(holder).child(static_cast<std::size_t>(row));
    shown.child(1)->get<Text>()->text = text;
    shown.setActive(true);
}

// How far below the content's top a section starts, in canvas units (what the scroll view moves by).
float offsetInContent(const Node& section, const Node& content) {
    // Both positions move together as the view scrolls, so the difference does not depend on the
    // scroll: a section at 300 in a content whose top is at -500 gives 800.
    return section.canvasRect().min().y - content.canvasRect().min().y;
}

// The part of the scroll's travel that brings a section to the top of the view (0 top, 1 bottom), snapped to the
// ends near them.
float sectionScrollPosition(float offset, float travel) {
    // Content no taller than the view has nowhere to scroll; this also keeps the division below
    // from a zero travel.
    if (travel <= 0) return 0;
    // A section near the end can start further down than the travel reaches, so the ratio is
    // capped at 1.
    const float p = std::clamp(offset / travel, 0.0f, 1.0f);
    // With a travel of 1000, an offset of 100 gives 0.1 and snaps to 0, 300 stays at 0.3, and 900
    // gives 0.9, above 0.85, and snaps to 1.
    if (p < kSnap) return 0;
    if (p > 1 - kSnap) return 1;
    return p;
}

Node& chip(Node& parent, const char* name, const char* text, float right, std::function<void()> press) {
    Node& node = parent.addChild(name);
    // `right` is the offset from the panel's right edge and is negative to go inwards. At -60 and
    // -380, chips 300 wide stand 20 units apart.
    node.rect = RectLayout::at({1, 0}, {300, 100}, {right, 60}, {1, 0});
    node.add<Image>(kChip);
    node.add<Button>(std::move(press));
    addText(node, "Text", RectLayout::fill(), 40, kInk).text = text;
    return node;
}

}  // namespace

void ShopManager::start() {
    IsLoaded = true;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "shop_tab_opened",
                                 Json{{"episodes", Utility::episodesText(game_.currentPlayer)}});
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMusic(MusicList::MENU);
    init();
}

void ShopManager::init() {
    if (const int* position = game_.getFlagData(STORE_POSITION)) {
        // Copied out before deleteFlag, as the pointer refers to the flag's own value. A negative
        // position becomes a huge index and fails the childCount test below.
        const auto index = static_cast<std::size_t>(*position);
        // Removed even when the index fits no section, so a stored position counts for one opening
        // only.
        game_.deleteFlag(STORE_POSITION);
        if (Node* target = index < mainContent->childCount() ? mainContent->child(index) : nullptr)
            startRoutine(autoscroll(*target), "shop autoscroll");
    }
    setupDailyAdPanel();
    loadItems();
    Preferences& preferences = game_.runtime().preferences();
    // Both keys go before updateFooterBadge, so the badge is refreshed with the packs already
    // marked as seen.
    preferences.deleteKey(Utility::FEATURED_PACK_UNSEEN);
    preferences.deleteKey(Utility::STARTER_PACK_UNSEEN);
    game_.updateFooterBadge();
}

Routine ShopManager::autoscroll(Node& target) {
    // init starts this routine before loadItems has filled and stacked the sections. Waiting a
    // frame lets the heights and offsets read below come from the finished layout.
    co_await Wait::nextFrame();
    // The travel is what does not fit in the view: content 3000 high in a view of 1800 leaves
    // 1200.
    const float travel = mainContent->canvasRect().height - mainScroll->node().canvasRect().height;
    mainScroll->setNormalizedPosition({0, sectionScrollPosition(offsetInContent(target, *mainContent), travel)});
}

void ShopManager::loadItems() {
    // Hidden up front because loadStarterPacks returns early when there is no offer to show and
    // does not hide the section itself.
    starterPackSection->setActive(false);
    // The bonus is announced only while it is still to take, also after a purchase made with the shop open.
    for (Node* panel : firstPaymentBonusPanels) panel->setActive(!firstPackPurchased(game_));
    loadCurrencyPacks();
    loadStarterPacks();
    loadFeaturedPack();
    // Has to follow the loaders: it reads the grid heights and active states that they set.
    layOutSections();
}

void ShopManager::loadCurrencyPacks() {
    // Each entry refers to the live list in shopData and pairs it with the nodes it fills, so both
    // currencies go through the same loop.
    const struct {
        const std::vector<ShopItem>& items;
        Node* grid;
        Node* section;
        const char* catalog;
    } lists[] = {{game_.shopData.ticketsItems, ticketGrid, ticketsSection, "ticketsCatalog"},
                 {game_.shopData.diamondsItems, diamondsGrid, diamondsSection, "diamondsCatalog"}};
    for (const auto& list : lists) {
        // Without this a second loadItems would add a new set of tiles after the old ones.
        list.grid->destroyChildren();
        const int count = static_cast<int>(list.items.size());
        for (int index = 0; index < count; ++index)
            addShopItemTile(*list.grid, list.items[index], index, count, game_, pictures_)
                .generateShopItem(list.items[index], index, list.catalog);
        // layOutSections derives the section's height from this value, so the grid has to be sized
        // for the new number of tiles.
        list.grid->rect.sizeDelta.y = currencyGridHeight(count);
        list.section->setActive(count > 0);
    }
}

void ShopManager::loadStarterPacks() {
    const std::vector<ShopItem>& items = game_.shopData.startePackItems;
    const auto& offer = game_.currentPlayer.starterPackInfo;
    // The offer is optional in the player record, so its presence is tested before its expired and
    // purchased marks.
    if (items.empty() || !offer || offer->expired || offer->purchased) return;
    starterPackGrid->destroyChildren();
    const int count = static_cast<int>(items.size());
    for (int index = 0; index < count; ++index)
        addStarterPackTile(*starterPackGrid, index, game_, pictures_).generateStarterPackItem(items[index], kStarterCatalog);
    starterPackGrid->rect.sizeDelta.y = starterGridHeight(count);
    starterPackSection->setActive(true);
    // While no countdown runs the expiry text is left as it stands.
    if (const auto left = timeLeft(game_, "starterPackTimer")) showStarterPackExpirationDate(*left);
}

void ShopManager::loadFeaturedPack() {
    const FeaturedPackInfo& pack = game_.currentPlayer.featuredPackInfo;
    if (pack.itemId.empty()) return;
    // showRow only switches rows on, so rows of an earlier pack and the grey of an obtained one
    // have to be cleared first.
    resetFeaturedPackPanel();
    featuredOfferSection->setActive(true);
    const Node& holder = *featuredPackHolder;
    featuredCard(holder).child(0)->child(0)->get<Text>()->text = std::to_string(pack.diamonds);
    // A row appears only for an amount above zero. The order of these calls does not matter, since
    // the enum fixes each row's place.
    if (pack.cash > 0) showRow(holder, CashRow, std::to_string(pack.cash));
    if (pack.extraDiamonds > 0) showRow(holder, ExtraDiamondsRow, "+" + std::to_string(pack.extraDiamonds));
    if (pack.tickets > 0) showRow(holder, TicketsRow, std::to_string(pack.tickets));
    // Only whether `card` is above zero counts here: a value of 7 still shows "1".
    if (pack.card > 0) showRow(holder, CardRow, "1");
    featuredPriceText(holder).text = storePrice(game_, pack.itemId);
    // Comes after the price is written, because it puts "Obtained" in the same text.
    if (pack.purchased) disableFeaturedPackPanel();
    if (const auto left = timeLeft(game_, "featuredPackTimer")) showFeaturedPackExpirationDate(*left);
}

// The sections shown stack from the top; the scroll is as long as they are.
void ShopManager::layOutSections() {
    float y = 0;
    for (const auto& section : mainContent->children()) {
        // A hidden section takes no room and keeps its old position until it is shown and laid out
        // again.
        if (!section->activeSelf()) continue;
        // A section with a grid ends where the grid ends: a grid at 120 with a height of 600 makes
        // it 720 high. A section without one keeps its own height.
        if (Node* grid = section->child("Grid")) section->rect.sizeDelta.y = grid->rect.position.y + grid->rect.sizeDelta.y;
        section->rect.position.y = y;
        y += section->rect.sizeDelta.y + kShopSectionGap;
    }
    // The gap is added after the last section too, so the content ends with one gap of empty
    // space.
    mainContent->rect.sizeDelta.y = y;
}

void ShopManager::disableFeaturedPackPanel() {
    featuredPriceText(*featuredPackHolder).text = "Obtained";
    // Only the material changes, so resetFeaturedPackPanel can undo the grey without knowing the
    // images' colours.
    forFeaturedImages(*featuredPackHolder, [](Image& image) { image.material = ImageMaterial::Grey; });
}

void ShopManager::resetFeaturedPackPanel() {
    for (const auto& row : featuredRows(*featuredPackHolder).children()) row->setActive(false);
    forFeaturedImages(*featuredPackHolder, [](Image& image) { image.material = ImageMaterial::Normal; });
}

void ShopManager::showStarterPackExpirationDate(std::int64_t remainingMilliseconds) {
    starterPackExpirationDateText->text = starterPackExpiryText(remainingMilliseconds);
}

void ShopManager::showFeaturedPackExpirationDate(std::int64_t remainingMilliseconds) {
    featuredPackExpirationDateText->text =
        featuredPackExpiryText(remainingMilliseconds, game_.currentPlayer.featuredPackInfo.purchased);
}

void ShopManager::showDailyAdRewardTimer() {
    // A countdown that is not running is shown as 0 milliseconds left.
    dailyAdRewardTimerText->text = dailyAdTimerText(timeLeft(game_, "dailyTimer").value_or(0));
}

void ShopManager::setupDailyAdPanel() {
    // Only the value 1 offers the ad; onDailyAdReward sets it to 0 once the reward is in.
    const bool available = game_.currentPlayer.dailyAdReward == 1;
    rewardsSection->setActive(true);
    Node& button = dailyAdRewardButton->node();
    dailAdRewardDescription->text =
        available ? dailyAdDescription(Utility::DIAMONDS_AD_REWARD) : "Next rewarded ad will unlock soon";
    dailyAdRewardButton->interactable = available;
    button.child("Face")->get<Image>()->material = available ? ImageMaterial::Normal : ImageMaterial::Grey;
    dailyAdRewardTimerText->node().parent()->setActive(!available);
    // The outline is reached as child 0 and the face by its name, so the outline has to stay the
    // button's first child.
    button.child(0)->get<Image>()->color = available ? kAdOutline : kGreyOutline;
    if (!available) showDailyAdRewardTimer();
}

void ShopManager::buyFeaturedPack() {
    const FeaturedPackInfo& pack = game_.currentPlayer.featuredPackInfo;
    // An obtained pack only shows what it gave; there is nothing left to buy.
    if (pack.itemId.empty() || pack.purchased) return;
    buyProduct(game_, pack.itemId);
}

void ShopManager::watchAds() {
    playSfx(SFXList::CHOOSE);
    RewardedAdManager& ads = game_.maxManager();
    // The button stays tappable here, so the player can try again; the message remains until
    // setupDailyAdPanel next writes the description.
    if (!ads.IsRewardedAdReady(RVAdUnits::MESSAGE_RV)) {
        dailAdRewardDescription->text = kNoAdReady;
        return;
    }
    // The ad manager brings the reward here while the shop shows.
    game_.addOrUpdateFlag(AD_UNIT, std::string("shop"));
    ads.ShowRewardedAd(RVAdUnits::MESSAGE_RV);
}

void ShopManager::getAdsRewards() {
    // The callback captures the game and not this, so an answer that arrives after the shop has
    // closed does not touch a destroyed panel.
    GameManager& game = game_;
    game.backend().callCloudScript(
        "rewardPlayerViaRV", [&game](const CloudScriptResult& result) { onDailyAdReward(game, result); },
        Json{{"type", "GM"}, {"value", Utility::DIAMONDS_AD_REWARD}}, Overlay::TRANSPARENT);
}

void onDailyAdReward(GameManager& game, const CloudScriptResult& result) {
    // Done before any of the early returns, so a failed answer does not leave the loading screen
    // up.
    game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(game, result);
        return;
    }
    if (!hasStatus(*map)) return;
    const Json* value = findMember(*map, "rewardValue");
    const auto amount = value != nullptr ? readIntLenient(*value) : std::nullopt;
    // Without a readable amount nothing is announced and dailyAdReward keeps its value, so the
    // panel still offers the ad.
    if (!amount) {
        Log::warning("rewardPlayerViaRV answered without its rewardValue");
        return;
    }
    PlayerBean& player = game.currentPlayer;
    EventManager::currencyAccrualEvent(game.runtime(), "diamonds", *amount, "ad", CurrencyFlow::Earned);
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    info.type = MessageType::ADS_REWARD;
    info.title = "Daily Ad Reward";
    info.rewards.push_back({"DIAMONDS", ResourceType::GEMS, RewardValue(std::to_string(*amount), *amount, true)});
    game.showMessage(std::move(info));
    // Set before setupDailyAdPanel, which reads it to lock the button and show the timer.
    player.dailyAdReward = 0;
    if (ShopManager::Instance != nullptr) ShopManager::Instance->setupDailyAdPanel();
    EventManager::logCustomEvent(game.runtime(), game.currentPlayer, "prize_opened",
                                 Json{{"episodes", Utility::episodesText(player)},
                                      {"diamonds_reward", *amount},
                                      {"type", "video"},
                                      {"points_balance", player.socialPoints},
                                      {"cash_balance", player.cash},
                                      {"diamonds_balance", player.gems},
                                      {"tickets_balance", player.tickets}});
}

void ShopManager::goToTicketsSection() { jumpTo(*ticketsSection); }
void ShopManager::goToDiamondsSection() { jumpTo(*diamondsSection); }

// The section at the top of the view, at once.
void ShopManager::jumpTo(const Node& section) {
    // Works in canvas units and keeps the horizontal offset. Unlike autoscroll it does not wait a
    // frame or snap to the ends, so the sections have to be laid out already.
    mainScroll->setScrollOffset({mainScroll->scrollOffset().x, offsetInContent(section, *mainContent)});
}

void ShopManager::stopDrag() {
    // The absolute value lets a fast drag in either direction sound; slower ones end silently.
    if (std::abs(mainScroll->velocity.y) >= kSwipeSpeed) playSfx(SFXList::SWIPE);
}

Node& buildShopPanel(Node& parent, GameManager& game, const SpriteFolder& sprites) {
    Node& panel = parent.addChild("ShopPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    const ShopPictures pictures = findShopPictures(sprites);
    auto& shop = panel.add<ShopManager>(game, pictures);
    Text& heading = addText(panel, "Heading", RectLayout::at({0, 0}, {600, 140}, {60, 40}, {0, 0}), 72, kInk);
    heading.text = "Shop";
    heading.bold = true;
    heading.horizontal = TextAlign::Start;
    chip(panel, "ToDiamonds", "Diamonds", -380, [&shop] { shop.goToDiamondsSection(); });
    chip(panel, "ToTickets", "Tickets", -60, [&shop] { shop.goToTicketsSection(); });
    Node& scroll = panel.addChild("Scroll");
    scroll.rect = RectLayout::fill(0, kPanelTop, 0, 0);
    scroll.clipsChildren = true;
    scroll.add<Image>(Color::rgb(0x000000, 0));
    Node& content = scroll.addChild("Content");
    content.rect.anchorMin = {0, 0};
    // The anchors stretch the content across the scroll's width and pin it to the top. Its height
    // starts at 0 and is set by layOutSections.
    content.rect.anchorMax = {1, 0};
    content.rect.pivot = {0, 0};
    content.rect.sizeDelta = {0, 0};
    shop.mainContent = &content;
    shop.mainScroll = &scroll.add<InertialScrollView>(content, false, true);
    shop.mainScroll->onEndDrag = [&shop] { shop.stopDrag(); };
    // Called once mainContent and mainScroll are set, so the section builder can reach both
    // through `shop`.
    buildShopSections(shop, pictures);
    return panel;
}

}  // namespace kav
