#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/HomePanel.h"
#include "core/player/CardInfoGroup.h"
#include "core/player/CollectibleCategory.h"
#include "platform/sched/Routine.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class CollectibleManager;
class GameManager;
class Node;
class Text;

// The cards panel: the whole catalogue in three tabs (goods, donations, experiences), each a grid of card cells
// padded with empty cells, the new-card badges of the cards that arrived since a tab was last looked at, and the
// card popup, from which a copy is bought.
class CollectibleCatalogManager : public HomePanel, public SingleInstance<CollectibleCatalogManager> {
public:
    explicit CollectibleCatalogManager(GameManager& game)
        : SingleInstance(this, "card catalogues"), game_(game) {}

    void start() override;

    void showTabInfo(int index);
    void showFirstTabInfo() { showTabInfo(0); }
    void initTab(int index);
    // Rebuilds a category's grid from its list.
    void initCards(CollectibleCategory category, bool reInit);
    // Adds a card to its category's list: at the end, or (`fromMiddle`) before the first padding cell.
    void addCard(const CardInfo& cardInfo, const MyCardInfo& myCardInfo, bool fromMiddle);
    // Counts one more copy in the cell at `index` of the card's category.
    void countCopy(const CardInfo& card, std::int32_t index);

    // Opens the popup for the tapped cell `cardPanel`, or closes it when `show` is false.
    void showPopup(bool show, const CardInfo& cardInfo, const MyCardInfo* myCardInfo, CollectibleManager* cardPanel,
                   bool recalculateNumberCollected);
    // The popup's close and buy buttons.
    void closePopup();
    void purchaseCard();
    // Hides the popup and lets its copy go.
    void hidePopup();
    // A cell's drag messages: "OnDragEnd" plays the swipe sound.
    void onDragMessage(std::string_view message);

    Text* categoryText = nullptr;
    std::array<std::string, COLLECTIBLE_CATEGORY_COUNT> categoryTitles;
    std::array<Node*, COLLECTIBLE_CATEGORY_COUNT> categoryContentList{};
    std::array<std::vector<CardInfoGroup>, COLLECTIBLE_CATEGORY_COUNT> allCardInfoList;
    std::function<Node&(Node& parent)> collectibleInfoPrefab;
    Node* firstTab = nullptr;  // its parent holds the tabs in category order; child 1 of each is its badge
    Node* darkBackground = nullptr;
    Node* popupContainer = nullptr;
    Text* popupRarityText = nullptr;
    Text* popupTypeText = nullptr;
    Text* popupUpgradePriceText = nullptr;
    Text* socialPointText = nullptr;
    Node* popupImageContainer = nullptr;
    Node* popupGemsIcon = nullptr;
    Node* popupCashIcon = nullptr;  // its parent holds the buy button
    CollectibleManager* popupCard = nullptr;
    CollectibleManager* currentCardSelected = nullptr;
    std::map<std::string, int> newCollectibles;

private:
    Routine build();
    void fillEmptySpaces();
    Node& tab(int index) const;
    void readBadges();
    void dropOldBadgeKeys();
    void resizeGrid(Node& grid);
    void logOpened();

    GameManager& game_;
    int shownTab_ = 0;
};

}  // namespace kav
