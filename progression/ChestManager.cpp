/*
 * Builds a chest popup whose whole area is a button, and steps through its rewards one tap at a
 * time. buildChestPopup creates the reward panels hidden and gives their pointers to the manager;
 * init then supplies the amounts, and moveNext picks the next reward not yet shown. A currency
 * panel being visible is itself the mark that its amount is still to be credited, so creditShown
 * must run before another panel appears.
 */
#include "progression/ChestManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/RewardPictures.h"

namespace kav {
namespace {

constexpr Color kText = Color::rgb(0xF6F1E4);

std::shared_ptr<const Sprite> pictureAt(const std::vector<std::shared_ptr<const Sprite>>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// Builds one hidden currency panel and passes its amount label back through text, so that moveNext
// can fill it in later. kind selects both the background and the picture: 0 cash, 1 gems, 2
// tickets. A list that is too short gives a null sprite.
Node& addReward(Node& popup, const char* name, const RewardPictures& pictures, std::size_t kind, Text*& text) {
    Node& reward = addRewardImage(popup, name, RectLayout::at({0.5f, 0.45f}, {520, 700}),
                                  pictureAt(pictures.cardBackgrounds, kind))
                       .node();
    addRewardImage(reward, "Picture", RectLayout::at({0.5f, 0.4f}, {400, 400}), pictureAt(pictures.rewardImages, kind));
    text = &addText(reward, "Amount", RectLayout::spanX(0, 1, 0.87f, 120), 72, kText);
    text->bold = true;
    reward.setActive(false);
    return reward;
}

}  // namespace

void ChestManager::init(std::int32_t cash, std::int32_t gems, std::int32_t ticket, std::optional<CardInfo> card) {
    cashValue = cash;
    gemsValue = gems;
    ticketValue = ticket;
    // Without a card, cardInfo keeps its previous value; whether it counts as a reward depends on
    // lvlToUnlock being above 0.
    if (card) cardInfo = std::move(*card);
}

// Each tap does one step. With 50 cash, no gems, 2 tickets and no card, the first tap opens the
// chest, the second shows +50, the third credits 50 and shows +2, and the fourth credits 2 and
// destroys the popup.
void ChestManager::moveNext() {
    if (!opened) {
        if (chestImage->activeSelf()) {
            chestOpened->setActive(true);
            opened = true;
        }
        // The opening tap stops here, so the open chest is seen before the first reward replaces
        // it.
        return;
    }
    chestImage->setActive(false);
    chestOpened->setActive(false);
    const auto reveal = [this](Node& container, Text& text, std::int32_t amount, bool& shown) {
        // Credits and hides the previous reward first. After setActive, the new panel would count
        // as shown and be credited and hidden at once.
        creditShown();
        text.text = "+" + std::to_string(amount);
        container.setActive(true);
        shown = true;
    };
    if (cashValue > 0 && !cashOpened) {
        reveal(*cashRewardContainer, *cashRewardText, cashValue, cashOpened);
    } else if (gemsValue > 0 && !gemsOpened) {
        reveal(*gemsRewardContainer, *gemsRewardText, gemsValue, gemsOpened);
    } else if (ticketValue > 0 && !ticketOpened) {
        reveal(*ticketRewardContainer, *ticketRewardText, ticketValue, ticketOpened);
    } else if (cardInfo.lvlToUnlock > 0 && !cardOpened) {
        // The card panel is not one of those creditShown handles, so this only settles the last
        // currency; the card stays visible until the next tap closes the popup.
        creditShown();
        showCard();
        cardOpened = true;
    } else {
        creditShown();
        node().destroy();
    }
}

void ChestManager::creditShown() {
    const auto credit = [this](Node& container, ResourceType type, std::int32_t amount) {
        // A hidden panel is either not revealed yet or already credited, so skipping it prevents a
        // second credit. Hiding it below is what completes the payment.
        if (!container.activeSelf()) return;
        game_.consumeResources(type, amount);
        container.setActive(false);
    };
    credit(*cashRewardContainer, ResourceType::CASH, cashValue);
    credit(*gemsRewardContainer, ResourceType::GEMS, gemsValue);
    credit(*ticketRewardContainer, ResourceType::TICKETS, ticketValue);
}

void ChestManager::showCard() {
    cardRewardContainer->setActive(true);
    // Depends on the order in buildChestPopup: child 0 is the picture and child 1 the name.
    auto& picture = *cardRewardContainer->child(0)->get<Image>();
    picture.sprite = game_.cardsDataStorage.cardImage(cardInfo.cardIndex);
    picture.spriteName = picture.sprite != nullptr ? picture.sprite->name : "";
    std::string name = cardInfo.itemName;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    cardRewardContainer->child(1)->get<Text>()->text = name;
}

Node& buildChestPopup(Node& parent, GameManager& game, const RewardPictures& pictures) {
    Node& popup = parent.addChild("ChestPopup");
    popup.rect = RectLayout::fill();
    popup.sortingOrder = SortingOrders::messagePopup;
    popup.add<Image>(Color::rgb(0x0B1226, 235));
    auto& chest = popup.add<ChestManager>(game);
    // The button sits on the same node as the manager it refers to, and covers the whole popup.
    popup.add<Button>([&chest] { chest.moveNext(); });
    const RectLayout chestPlace = RectLayout::at({0.5f, 0.55f}, {760, 640});
    // Closed, the chest is drawn in the shade; open, in full light.
    chest.chestImage = &addRewardImage(popup, "Chest", chestPlace, pictures.chest, Color::rgb(0x8C8C8C)).node();
    chest.chestOpened = &addRewardImage(popup, "ChestOpened", chestPlace, pictures.chest).node();
    // The closed chest stays active, since moveNext opens the chest only while chestImage is
    // visible.
    chest.chestOpened->setActive(false);
    chest.cashRewardContainer = &addReward(popup, "Cash", pictures, 0, chest.cashRewardText);
    chest.gemsRewardContainer = &addReward(popup, "Gems", pictures, 1, chest.gemsRewardText);
    chest.ticketRewardContainer = &addReward(popup, "Tickets", pictures, 2, chest.ticketRewardText);
    // Built apart from addReward, as a card shows its own picture and a name instead of a reward
    // picture and an amount. The picture must be added before the name, because showCard finds
    // them by position.
    Node& card = popup.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.45f}, {520, 700});
    Node& cardPicture = card.addChild("Picture");
    cardPicture.rect = RectLayout::at({0.5f, 0.4f}, {440, 440});
    cardPicture.add<Image>().preserveAspect = true;
    addText(card, "Name", RectLayout::spanX(0, 1, 0.85f, 120), 56, kText).bold = true;
    card.setActive(false);
    chest.cardRewardContainer = &card;
    return popup;
}

}  // namespace kav
