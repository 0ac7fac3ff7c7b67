/*
 * Draws one collectible card in its different looks and buys copies of it. init stores the cell's
 * data and picks the empty, locked or buyable look; a tap asks the catalogue singleton to open the
 * popup. addCard settles the payment and calls the backend, and the static onPurchase handles the
 * reply from a copied Purchase. Only a confirmed reply counts the copy and takes currency. Two
 * game flags link the steps: VIRTUAL_CURRENCY_TRANSACTION holds the amounts to log, and INIT_CARDS
 * puts off the grid refresh until the level-up panel closes.
 */
#include "progression/CollectibleManager.h"

#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/DragEventRedirecter.h"
#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MissingResourcesOffer.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "core/player/CollectibleCategory.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "platform/data/JsonBinder.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "progression/CollectibleCatalogManager.h"
#include "progression/RewardPictures.h"

namespace kav {
namespace {

constexpr double kTutorialPopupDelay = 0.5;
constexpr int kShopFromItsStart = 0;
constexpr Color kGreyTint = Color::rgb(0xD4D4D4);
constexpr Color kInk = Color::rgb(0xF6F1E4);
constexpr Color kGold = Color::rgb(0xF2C14E);
// The one acquiredMethod paid in cash; every other value is handled as diamonds. The icons, the
// charge and the logged currency rest on this same test, so showBuyable, addCard and logPurchase
// have to change together.
constexpr const char* kCashMethod = "0";

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

std::int32_t spentOf(const VirtualCurrencyTransaction& transaction, const char* currency) {
    const auto found = transaction.find(currency);
    return found == transaction.end() ? 0 : found->second;
}

}  // namespace

// The data is stored before the empty check, because showCardInfo and addCard later read it to
// decide whether the view can be opened or bought. Each look sets again what the others change, so
// init can run anew on the same view.
void CollectibleManager::init(const CardInfoGroup& data, Node& parent, std::int32_t index, bool isNew) {
    currentData = data;
    currentIndex = index;
    if (dragRedirect != nullptr) {
        Node* view = parent.parent();
        dragRedirect->VerticalScrollRect = view != nullptr ? view->get<ScrollView>() : nullptr;
        dragRedirect->DragMessageReceiver = [](std::string_view message) {
            if (CollectibleCatalogManager::Instance != nullptr) CollectibleCatalogManager::Instance->onDragMessage(message);
        };
    }
    if (data.isEmpty || !data.cardInfo) {
        contentContainer->setActive(false);
        background->color = emptyCardImage;
        // Set after the colour, since assigning emptyCardImage replaces the alpha as well.
        background->color.a = 134;
        return;
    }
    contentContainer->setActive(true);
    // Reaching the unlock level is enough: with lvlToUnlock 5, level 4 shows the card locked and
    // level 5 shows it buyable.
    if (game_.currentPlayer.level < data.cardInfo->lvlToUnlock)
        showLocked(*data.cardInfo);
    else
        showBuyable(*data.cardInfo, isNew);
    showPicture(*data.cardInfo);
}

void CollectibleManager::showLocked(const CardInfo& card) {
    titleText->node().setActive(true);
    titleText->text = "LEVEL " + std::to_string(card.lvlToUnlock);
    priceContainer->setActive(false);
    numberContainer->setActive(false);
    newBadge->setActive(false);
    background->color = disabledImage;
    collectibleImage->material = ImageMaterial::Grey;
    collectibleImage->color = kGreyTint;
}

// Undoes each change showLocked makes, which matters when a cell is filled again after the player
// has gained a level.
void CollectibleManager::showBuyable(const CardInfo& card, bool isNew) {
    gemsIcon->setActive(card.acquiredMethod != kCashMethod);
    cashIcon->setActive(card.acquiredMethod == kCashMethod);
    numberContainer->setActive(currentData.myCard.number > 0);
    numberText->text = std::to_string(currentData.myCard.number);
    priceContainer->setActive(true);
    priceText->text = std::to_string(card.price);
    background->color = cardColorImage[1];
    collectibleImage->material = ImageMaterial::Normal;
    collectibleImage->color = Color::rgb(0xFFFFFF);
    titleText->node().setActive(false);
    newBadge->setActive(isNew);
}

void CollectibleManager::showPicture(const CardInfo& card) {
    collectibleImage->sprite = game_.cardsDataStorage.cardImage(card.cardIndex);
    collectibleImage->spriteName = collectibleImage->sprite != nullptr ? collectibleImage->sprite->name : "";
}

// Taps are dropped during a drag, on padding cells, on the popup's own copy, on reward cards and
// on locked cards. The level test reads cardInfo, so it has to follow the check that it is set.
void CollectibleManager::showCardInfo() {
    if (dragRedirect != nullptr && dragRedirect->dragType != 0) return;
    if (currentData.isEmpty || !currentData.cardInfo || isPopup || fromRewards) return;
    if (game_.currentPlayer.level < currentData.cardInfo->lvlToUnlock) return;
    playSfx(SFXList::CHOOSE);
    // The catalogue is looked up when this runs, not when the tap comes, because the tutorial path
    // runs it after a delay.
    auto open = [this] {
        if (CollectibleCatalogManager::Instance != nullptr)
            CollectibleCatalogManager::Instance->showPopup(true, *currentData.cardInfo, nullptr, this, false);
    };
    if (game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING))
        Extensions::Invoke(*this, open, kTutorialPopupDelay);
    else
        open();
    newBadge->setActive(false);
}

// currentData.cardInfo must be set before this call. The owned count moves from the card to the
// popup's own text: 3 copies of a card with maxNumber 10 read "3/10".
void CollectibleManager::showPopupInfo() {
    priceContainer->setActive(false);
    titleText->node().setActive(true);
    titleText->text = Utility::toUpperAscii(currentData.cardInfo->itemName);
    numberContainer->setActive(false);
    if (CollectibleCatalogManager::Instance != nullptr)
        CollectibleCatalogManager::Instance->popupTypeText->text =
            std::to_string(currentData.myCard.number) + "/" + std::to_string(currentData.cardInfo->maxNumber);
}

// Takes the card as an argument and leaves currentData alone. Setting fromRewards makes
// showCardInfo ignore taps, so this view does not open the popup.
void CollectibleManager::showCardAsReward(const CardInfo& cardInfo) {
    fromRewards = true;
    priceContainer->setActive(false);
    background->color = cardColorImage[1];
    showPicture(cardInfo);
    titleText->node().setActive(true);
    titleText->text = Utility::toUpperAscii(cardInfo.itemName);
    numberContainer->setActive(false);
}

Routine CollectibleManager::addCard() {
    if (!currentData.cardInfo) co_return;
    // Copied into the coroutine, so the price, name and method stay the same across the wait for
    // the gate.
    const CardInfo card = *currentData.cardInfo;
    // What an earlier purchase left must not be reported as this one's.
    game_.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    std::int64_t gemsToConsume = 0;
    std::int64_t cashToConsume = 0;
    if (card.acquiredMethod == kCashMethod) {
        // Suspends until the gate is done, then reads the outcome from missingResourcesManager.
        // The gate can report gems as well as cash, so both amounts are carried on to the reply.
        co_await game_.showMissingResources(card.price, 0, false, false);
        const MissingResourcesOffer& gate = *game_.missingResourcesManager;
        if (!gate.success) {
            game_.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
            co_return;
        }
        gemsToConsume = gate.gemsToConsume;
        cashToConsume = gate.cashToConsume;
    } else {
        // Diamonds, and any method that names no currency, are paid in diamonds after a balance check.
        if (game_.currentPlayer.gems < card.price) {
            game_.goToStore(kShopFromItsStart);
            co_return;
        }
        gemsToConsume = card.price;
    }
    // The reply may come after this view is gone: it works on what the purchase was, not on the view.
    const Purchase purchase{currentData, currentIndex, gemsToConsume, cashToConsume};
    GameManager& game = game_;
    // The coroutine ends once the call is sent; taking currency and counting the copy are left to
    // onPurchase. "index" carries the card's unlock level, while its position in the catalogue
    // travels only inside purchase.
    game_.backend().callCloudScript(
        "addCardToPlayer", [&game, purchase](const CloudScriptResult& result) { onPurchase(game, purchase, result); },
        Json{{"index", card.lvlToUnlock}, {"cardType", currentData.cardSubType}, {"cardName", card.itemName}});
}

namespace {

// Creates the card table and the card's entry when they do not exist yet. logPurchase reads the
// count raised here to recognise a first copy, so this has to run before it.
void countCopy(GameManager& game, const CardInfo& card, std::int32_t index) {
    if (!game.myCards) game.myCards.emplace();
    ++(*game.myCards)[card.itemName].number;
    if (CollectibleCatalogManager::Instance != nullptr) CollectibleCatalogManager::Instance->countCopy(card, index);
}

// The cards a level opened that the catalogue did not list yet, before its padding cells.
void addUnlockedCards(GameManager& game, const Json& unlocked) {
    for (const auto& [name, value] : unlocked.items()) {
        // A card already known keeps its record and is not listed twice; a value that is not an
        // object is passed over without stopping the rest.
        if (game.allCardsAvailable.contains(name) || !value.is_object()) continue;
        CardInfo card;
        readRecord(value, card);
        game.allCardsAvailable[name] = card;
        if (CollectibleCatalogManager::Instance != nullptr)
            CollectibleCatalogManager::Instance->addCard(card, MyCardInfo{}, true);
    }
}

// Sends "collectible_purchase" for a first copy only, and a payment event for every purchase.
// Amounts come from the stored transaction when there is one, otherwise from what the purchase was
// to consume.
void logPurchase(GameManager& game, const CardInfo& card, std::int64_t gemsToConsume, std::int64_t cashToConsume) {
    const PlayerBean& player = game.currentPlayer;
    const VirtualCurrencyTransaction* transaction = game.getFlagData(VIRTUAL_CURRENCY_TRANSACTION);
    const bool byCash = card.acquiredMethod == kCashMethod;
    if (game.myCards && (*game.myCards)[card.itemName].number == 1) {
        // The inner choice applies only without a transaction: a 30-diamond card then reports 30
        // diamonds and 0 cash, a cash purchase consuming 500 reports 0 and 500.
        const std::int64_t diamondsSpent = transaction ? spentOf(*transaction, "diamonds") : byCash ? 0 : gemsToConsume;
        const std::int64_t cashSpent = transaction ? spentOf(*transaction, "cash") : byCash ? cashToConsume : 0;
        EventManager::logCustomEvent(game.runtime(), player, "collectible_purchase",
                                     Json{{"episodes", Utility::episodesText(player)},
                                          {"collectible_id", card.itemName},
                                          {"cash_balance", player.cash},
                                          {"points_balance", player.socialPoints},
                                          {"diamonds_balance", player.gems},
                                          {"points_earned", card.socialPoint},
                                          {"diamonds_spent", diamondsSpent},
                                          {"cash_spent", cashSpent},
                                          {"user_id", player.id},
                                          {"level", player.level}});
    }
    if (transaction != nullptr) {
        if (transaction->size() > 1)
            EventManager::virtualCurrencyPaimentEvent(game.runtime(), card.itemName, "collectible", 1, *transaction);
        else
            EventManager::virtualCurrencyPaimentEvent(game.runtime(), card.itemName, "collectible", 1, "diamonds",
                                                      spentOf(*transaction, "diamonds"));
    } else if (byCash) {
        EventManager::virtualCurrencyPaimentEvent(game.runtime(), card.itemName, "collectible", 1, "cash",
                                                  cashToConsume);
    } else {
        EventManager::virtualCurrencyPaimentEvent(game.runtime(), card.itemName, "collectible", 1, "diamonds",
                                                  gemsToConsume);
    }
}

}  // namespace

// Hides the overlay before any check, so a failed purchase does not leave it up. After a confirmed
// status the order is unlocks, count, grid, popup, currency, events, goal.
void CollectibleManager::onPurchase(GameManager& game, const Purchase& purchase, const CloudScriptResult& result) {
    game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    Utility::showPlayfabLogs(result.logs);
    // Whatever the answer, what the gate took is this purchase's alone.
    struct ClearTransaction {
        GameManager& game;
        // Runs on each return below, and on success only after logPurchase has read the flag.
        ~ClearTransaction() { game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION); }
    } clearTransaction{game};
    const auto map = resultMap(result);
    // Three replies stop here without a charge: one with no result map shows an error, one without
    // "status" ends quietly, and one that fails hasStatus is only logged.
    if (!map) {
        showScriptError(game, result);
        return;
    }
    if (!map->contains("status")) return;
    if (!hasStatus(*map)) {
        Log::warning("Error:" + jsonTextForm(map->value("error", Json(""))));
        return;
    }
    const CardInfo& card = *purchase.data.cardInfo;
    playSfx(SFXList::BUY);
    JsonBinder binder(*map, "addCardToPlayer");
    const bool levelUp = map->contains("levelup");
    if (levelUp) {
        CardReward unlocks;
        unlocks.unlockedCardList = objectMember(binder, "unlockedCardList");
        unlocks.levelupData = readTextMapMember(binder, "levelupData");
        game.takeLevelUpUnlocks(unlocks);
    }
    Preferences& preferences = game.runtime().preferences();
    // The step is set to 5 only when both preferences exist, so a purchase outside the tutorial
    // leaves it as it was.
    if (preferences.has(Utility::ON_BOARDING_STEP) && preferences.has(Utility::TUTORIAL_ON_GOING))
        preferences.setInt(Utility::ON_BOARDING_STEP, 5);
    countCopy(game, card, purchase.index);
    const CollectibleCategory category = collectibleCategory(card.type);
    CollectibleCatalogManager* catalogue = CollectibleCatalogManager::Instance;
    if (levelUp) {
        if (auto unlocked = objectMember(binder, "unlockedCardsInfo")) addUnlockedCards(game, *unlocked);
        // The level-up screen shows first; the grid follows when it closes.
        game.addOrUpdateFlag(INIT_CARDS, [category] {
            if (CollectibleCatalogManager::Instance != nullptr)
                CollectibleCatalogManager::Instance->initCards(category, true);
        });
    } else if (catalogue != nullptr) {
        catalogue->initCards(category, true);
    }
    if (catalogue != nullptr) catalogue->hidePopup();
    // Costs are kept positive and passed negated, while earned points go in as they are: a cost of
    // 30 becomes -30, a reward of 15 stays 15. A zero cost makes no call.
    if (purchase.gemsToConsume > 0) game.consumeResources(ResourceType::GEMS, -purchase.gemsToConsume);
    if (purchase.cashToConsume > 0) game.consumeResources(ResourceType::CASH, -purchase.cashToConsume);
    if (map->contains("socialPointsReward")) {
        std::int64_t points = 0;
        binder.field("socialPointsReward", points);
        game.consumeResources(ResourceType::SOCIAL_POINTS, points);
    }
    logPurchase(game, card, purchase.gemsToConsume, purchase.cashToConsume);
    const Json* goal = findMember(*map, "goalAchievedInfo");
    if (goal != nullptr && !goal->is_null()) game.showGoalValidation();
}

// Hands the parts to the view by pointer, so the look methods need no search of the tree.
// Everything but the background sits under Content, which init can hide with one call.
Node& buildCollectibleCell(Node& parent, GameManager& game, const RewardPictures& pictures) {
    Node& cell = parent.addChild("Card");
    auto& view = cell.add<CollectibleManager>(game);
    view.background = &cell.add<Image>(Color::rgb(0x24355C));
    view.cardColorImage[0] = Color::rgb(0x24355C);
    view.cardColorImage[1] = Color::rgb(0x2C4270);
    view.emptyCardImage = Color::rgb(0x1B2A49);
    view.disabledImage = Color::rgb(0x3A3F4B);
    Node& content = cell.addChild("Content");
    content.rect = RectLayout::fill();
    view.contentContainer = &content;
    view.collectibleImage = &addRewardImage(content, "Picture", RectLayout::fill(14, 14, 14, 110), nullptr);
    Text& title = addText(content, "Title", RectLayout::spanX(0, 1, 1, 100, -50), 40, kInk);
    title.bold = true;
    view.titleText = &title;

    // Price and title share the same rectangle, so they would overlap; each look shows one and
    // hides the other.
    Node& price = content.addChild("Price");
    price.rect = RectLayout::spanX(0, 1, 1, 100, -50);
    view.priceContainer = &price;
    view.cashIcon = &addRewardImage(price, "Cash", RectLayout::at({0.2f, 0.5f}, {70, 70}), pictures.icons.at(0)).node();
    view.gemsIcon = &addRewardImage(price, "Gems", RectLayout::at({0.2f, 0.5f}, {70, 70}), pictures.icons.at(1)).node();
    Text& priceText = addText(price, "Amount", RectLayout::fill(110, 0, 20, 0), 46, kGold);
    priceText.bold = true;
    view.priceText = &priceText;

    Node& number = content.addChild("Owned");
    number.rect = RectLayout::at({1, 0}, {96, 76}, {-58, 48});
    number.add<Image>(Color::rgb(0x0F1A33, 220)).raycastTarget = false;
    Text& numberText = addText(number, "Count", RectLayout::fill(), 40, kInk);
    numberText.bold = true;
    view.numberText = &numberText;
    view.numberContainer = &number;

    Node& badge = content.addChild("New");
    badge.rect = RectLayout::at({0, 0}, {120, 64}, {70, 42});
    badge.add<Image>(Color::rgb(0xE0483E)).raycastTarget = false;
    addText(badge, "Label", RectLayout::fill(), 34, kInk).text = "NEW";
    view.newBadge = &badge;

    view.dragRedirect = &cell.add<DragEventRedirecter>();
    cell.add<Button>([&view] { view.showCardInfo(); });
    return cell;
}

}  // namespace kav
