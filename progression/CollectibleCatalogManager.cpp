/*
 * Fills and runs the card catalogue: one list of cells per category, drawn as a three-column grid,
 * plus new-card badges and a purchase popup. At start a routine sorts the available cards into the
 * lists, pads them and then selects the first tab, which builds that tab's grid. Later tab
 * selections come in through showTabInfo(), which rebuilds the chosen grid from its list and the
 * stored badges. The popup shows a second cell made from the tapped one's data, and buying runs
 * through that copy. The node pointers and the cell factory must be set before the routine runs.
 */
#include "progression/CollectibleCatalogManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/TabButton.h"
#include "core/utility/CollectiblesBadges.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "platform/data/Preferences.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "progression/CollectibleManager.h"

namespace kav {
namespace {

// Seconds a badge stays visible after its tab is opened, before it is hidden and its stored entry
// removed.
constexpr double kBadgeSeen = 1.3;
constexpr int kTutorialCardStep = 4;
constexpr int kTutorialCardEvent = 8;
constexpr float kArrowHeight = 207.0f;
// The grid: three cells a row.
constexpr int kColumns = 3;
constexpr Vec2 kCell{420, 560};
constexpr float kSpacing = 30.0f;
constexpr float kPaddingTop = 24.0f;
constexpr float kPaddingBottom = 60.0f;
constexpr float kCompactScale = 0.9f;
constexpr Vec2 kPopupCardAt{-50, -50};
// Category names that are no longer tabs; dropOldBadgeKeys() clears badges stored under them.
constexpr const char* kOldBadgeKeys[] = {"Valuables", "Estates", "Vehicles"};

constexpr Color kTabIdle = Color::rgb(0x1B2A49);
constexpr Color kTabSelected = Color::rgb(0x2C4270);

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

bool compact(const GameManager& game) {
    return game.resolutionType == ScreenResolutionType::COMPACT ||
           game.resolutionType == ScreenResolutionType::SUPER_COMPACT;
}

std::size_t at(CollectibleCategory category) { return static_cast<std::size_t>(category); }

}  // namespace

void CollectibleCatalogManager::start() { node().startRoutine(build(), "card catalogue"); }

Routine CollectibleCatalogManager::build() {
    for (auto& list : allCardInfoList) list.clear();
    for (const auto& [name, card] : game_.allCardsAvailable) {
        // Stays at its default when the player has no entry for this card, so unowned cards are
        // listed too.
        MyCardInfo copies;
        if (game_.myCards)
            if (const auto mine = game_.myCards->find(card.itemName); mine != game_.myCards->end())
                copies = mine->second;
        addCard(card, copies, false);
    }
    // Padding comes after all the cards are in and before a tab is shown, because showing a tab
    // draws its grid straight from the list.
    fillEmptySpaces();
    co_await Wait::nextFrame();
    // The tab group shows the first tab's grid and runs its selection, which shows the tab.
    if (auto* first = firstTab->get<TabButton>()) {
        first->showFirstElement();
        first->changeIconStatus(true);
    } else {
        // Without a tab button there is no selection callback, so the tab is shown directly.
        showFirstTabInfo();
    }
    logOpened();
    IsLoaded = true;
    game_.showInfoBubble("By making purchases here, you can boost your social points and experience to unlock game "
                         "levels.\nBut as in real life, you will want to budget wisely to ensure your future success.",
                         "collectibles", 745, 400);
}

void CollectibleCatalogManager::logOpened() {
    const PlayerBean& player = game_.currentPlayer;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "collectible_tab_opened",
                                 Json{{"episodes", Utility::episodesText(player)},
                                      {"cash_balance", player.cash},
                                      {"diamonds_balance", player.gems},
                                      {"points_balance", player.socialPoints},
                                      {"user_id", player.id},
                                      {"level", player.level}});
}

void CollectibleCatalogManager::addCard(const CardInfo& cardInfo, const MyCardInfo& myCardInfo, bool fromMiddle) {
    std::vector<CardInfoGroup>& list = allCardInfoList[at(collectibleCategory(cardInfo.type))];
    CardInfoGroup cell(cardInfo, myCardInfo, cardInfo.subType);
    // Inserting at the first padding cell puts the card right behind the existing ones, so their
    // indexes do not change; only the padding moves back. With 4 cards and 11 empty cells, the new
    // card gets index 4 and the list grows to 16. If there is no padding left, the search gives
    // the end of the list. A grid already on screen changes only when initCards() rebuilds it.
    const auto padding = fromMiddle ? std::ranges::find_if(list, [](const CardInfoGroup& g) { return g.isEmpty; })
                                    : list.end();
    list.insert(padding, std::move(cell));
}

void CollectibleCatalogManager::fillEmptySpaces() {
    CardInfoGroup padding;
    padding.isEmpty = true;
    for (auto& list : allCardInfoList) {
        const std::size_t cards = list.size();
        // Short lists are filled up to 15 cells, which is five rows; longer ones get five empty
        // cells at the end. So 0 cards give 15 empty cells, 10 give 5, and 11 also give 5, for 16
        // in all. The first branch is limited to 10, so the unsigned subtraction cannot wrap.
        const std::size_t count = cards <= 10 ? 15 - cards : 5;
        list.insert(list.end(), count, padding);
    }
}

void CollectibleCatalogManager::countCopy(const CardInfo& card, std::int32_t index) {
    auto& list = allCardInfoList[at(collectibleCategory(card.type))];
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    CardInfoGroup& cell = list[static_cast<std::size_t>(index)];
    // The name check catches an index that now points at another card or at padding; in that case
    // nothing is counted.
    if (cell.cardInfo && cell.cardInfo->itemName == card.itemName) ++cell.myCard.number;
}

// Expects firstTab to be set and the index to be that of an existing tab; neither is checked.
Node& CollectibleCatalogManager::tab(int index) const {
    return *firstTab->parent()->child(static_cast<std::size_t>(index));
}

void CollectibleCatalogManager::showTabInfo(int index) {
    for (int i = 0; i < COLLECTIBLE_CATEGORY_COUNT; ++i)
        if (auto* background = tab(i).get<Image>()) background->color = i == index ? kTabSelected : kTabIdle;
    initTab(index);
}

void CollectibleCatalogManager::initTab(int index) {
    shownTab_ = index;
    categoryText->text = categoryTitles[static_cast<std::size_t>(index)];
    initCards(static_cast<CollectibleCategory>(index), true);
    // Looked at after initCards(), because the badges are switched on in there by readBadges().
    // Checked earlier, a badge that had just arrived would be missed and would not be cleared.
    Node& badge = *tab(index).child(1);
    if (badge.activeSelf()) {
        const std::string key = categoryTitles[static_cast<std::size_t>(index)];
        Extensions::Invoke(
            *this,
            [this, &badge, key] {
                // Runs after the delay, so the key is held as a copy. Until then the stored entry
                // stays, and the grid just built keeps its new-card marks.
                badge.setActive(false);
                Utility::removeCollectiblesBadge(game_.runtime().preferences(), key,
                                                 [this] { game_.updateFooterBadge(); });
            },
            kBadgeSeen);
    }
    dropOldBadgeKeys();
}

void CollectibleCatalogManager::dropOldBadgeKeys() {
    Preferences& preferences = game_.runtime().preferences();
    const std::string stored = preferences.getString(Utility::COLLECTIBLES_BADGES);
    // A plain text search decides whether there is anything to do, so the removals and their
    // footer updates are skipped on most visits to a tab.
    const bool old = std::ranges::any_of(kOldBadgeKeys, [&](const char* key) { return stored.contains(key); });
    if (!old) return;
    for (const char* key : kOldBadgeKeys)
        Utility::removeCollectiblesBadge(preferences, key, [this] { game_.updateFooterBadge(); });
}

void CollectibleCatalogManager::readBadges() {
    // Emptied before the early return, so that without stored badges no card keeps an outdated
    // mark.
    newCollectibles.clear();
    const Preferences& preferences = game_.runtime().preferences();
    if (!preferences.has(Utility::COLLECTIBLES_BADGES)) return;
    const Utility::CollectiblesBadges badges = Utility::readCollectiblesBadges(preferences);
    for (int i = 0; i < COLLECTIBLE_CATEGORY_COUNT; ++i) {
        const auto group = badges.find(Utility::firstLetterCapital(categoryTitles[static_cast<std::size_t>(i)]));
        // A category with no stored group keeps its badge as it is; this method switches badges on
        // and leaves hiding them to initTab().
        if (group == badges.end()) continue;
        if (Node* badge = tab(i).child(1)) {
            badge->setActive(true);
            int count = 0;
            // The label shows copies, not different cards: one card twice and another once read as
            // 3.
            for (const auto& [card, number] : group->second) count += number;
            if (Node* label = badge->child(0)) label->get<Text>()->text = std::to_string(count);
        }
        // Outside the badge check, so cards are marked as new even if the tab has no badge node.
        for (const auto& [card, number] : group->second) newCollectibles[card] += number;
    }
}

void CollectibleCatalogManager::initCards(CollectibleCategory category, bool reInit) {
    Node& grid = *categoryContentList[at(category)];
    // Without reInit the cells stay as they are and just the grid's height is worked out again.
    if (reInit) {
        readBadges();
        grid.destroyChildren();
        const bool small = compact(game_);
        const float spacing = small ? 0.0f : kSpacing;
        const auto& list = allCardInfoList[at(category)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const CardInfoGroup& data = list[i];
            Node& cell = collectibleInfoPrefab(grid);
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            // Cells are placed by their centres around the grid's middle. At normal size the row
            // is 3 * 420 + 2 * 30 = 1320 wide, so the columns sit at -450, 0 and 450, and the rows
            // at 304, 894 and so on, 590 apart. On compact screens the spacing is 0 and the
            // columns sit at -420, 0 and 420; the gaps come from drawing the cells at 0.9 scale.
            const float width = kColumns * kCell.x + (kColumns - 1) * spacing;
            cell.rect = RectLayout::at({0.5f, 0}, kCell,
                                       {-width / 2 + kCell.x / 2 + column * (kCell.x + spacing),
                                        kPaddingTop + kCell.y / 2 + row * (kCell.y + spacing)});
            if (small) cell.rect.scale = {kCompactScale, kCompactScale};
            const bool isNew = !data.isEmpty && data.cardInfo && newCollectibles.contains(data.cardInfo->itemName);
            cell.get<CollectibleManager>()->init(data, grid, static_cast<std::int32_t>(i), isNew);
            const Preferences& preferences = game_.runtime().preferences();
            // The tutorial points at the very first goods cell, and just while its stored step is
            // the card step; the -1 default keeps a missing step from matching.
            if (i == 0 && category == CollectibleCategory::Good && preferences.has(Utility::TUTORIAL_ON_GOING) &&
                preferences.getInt(Utility::ON_BOARDING_STEP, -1) == kTutorialCardStep) {
                EventManager::logTutorialEvent(game_.runtime(), kTutorialCardEvent);
                game_.enforceClickToContinue(cell, false, kArrowHeight);
            }
        }
    }
    resizeGrid(grid);
}

void CollectibleCatalogManager::resizeGrid(Node& grid) {
    if (grid.childCount() == 0) return;
    const Node& first = *grid.child(0);
    const Node& last = *grid.child(grid.childCount() - 1);
    // From the first centre to the last, plus one cell height and both paddings. Fifteen cells at
    // normal spacing make 4 * 590 + 560 + 84 = 3004. The last child must therefore be in the
    // lowest row.
    const float height =
        last.rect.position.y - first.rect.position.y + first.rect.sizeDelta.y + kPaddingTop + kPaddingBottom;
    grid.rect.sizeDelta.y = height;
}

void CollectibleCatalogManager::showPopup(bool show, const CardInfo& cardInfo, const MyCardInfo* /*myCardInfo*/,
                                          CollectibleManager* cardPanel, bool /*recalculateNumberCollected*/) {
    // A missing cell closes the popup as well, since everything below reads from it.
    if (!show || cardPanel == nullptr) {
        hidePopup();
        return;
    }
    darkBackground->setActive(true);
    popupContainer->setActive(true);
    popupRarityText->text = Utility::toUpperAscii(cardInfo.type);
    popupTypeText->text = popupRarityText->text;
    popupUpgradePriceText->text = std::to_string(cardInfo.price);
    // Method "0" is paid in cash, anything else in gems; the price text is the same number either
    // way.
    popupCashIcon->setActive(cardInfo.acquiredMethod == "0");
    popupGemsIcon->setActive(cardInfo.acquiredMethod != "0");
    popupImageContainer->destroyChildren();
    Node& copy = collectibleInfoPrefab(*popupImageContainer);
    copy.rect = RectLayout::at({0.5f, 0.5f}, cardPanel->node().rect.sizeDelta, kPopupCardAt);
    popupCard = copy.get<CollectibleManager>();
    // The copy takes over the tapped cell's data and index, but is not marked as new. isPopup is
    // set before showPopupInfo() is called.
    popupCard->init(cardPanel->currentData, *popupImageContainer, cardPanel->currentIndex, false);
    popupCard->isPopup = true;
    popupCard->showPopupInfo();
    socialPointText->text = "+" + std::to_string(cardInfo.socialPoint);
    // Remembers the tapped cell in the grid, as opposed to popupCard, which is the copy.
    // hidePopup() does not reset it.
    currentCardSelected = cardPanel;
    if (game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING))
        game_.enforceClickToContinue(*popupCashIcon->parent(), false, kArrowHeight);
}

void CollectibleCatalogManager::closePopup() {
    playSfx(SFXList::DELETE);
    hidePopup();
}

// Makes no sound, so code can close the popup quietly; closePopup() adds the sound for the
// player's tap.
void CollectibleCatalogManager::hidePopup() {
    darkBackground->setActive(false);
    popupContainer->setActive(false);
    popupImageContainer->destroyChildren();
    // The copy has just been destroyed with the container's children. Clearing the pointer is what
    // lets purchaseCard() notice that nothing is open.
    popupCard = nullptr;
}

void CollectibleCatalogManager::purchaseCard() {
    playSfx(SFXList::CHOOSE);
    if (popupCard != nullptr) popupCard->node().startRoutine(popupCard->addCard(), "card purchase");
}

void CollectibleCatalogManager::onDragMessage(std::string_view message) {
    if (message == "OnDragEnd") playSfx(SFXList::SWIPE);
}

}  // namespace kav
