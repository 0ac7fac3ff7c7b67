/*
 * Opens another player's profile over the screen and fills it. The popup builder makes the node
 * tree and hands the profile component pointers to its texts, images and slot rows; the init
 * routine and the card detail rely on those pointers, so the tree has to be complete first. When
 * the backend's reply arrives, a popup is instantiated by its prefab name and init runs on it as a
 * routine, taking name and points from the leaderboard row and gender and cards from the reply. A
 * tap on a filled slot copies that slot's card into the detail view.
 */
#include "online/OtherPlayerManager.h"

#include "core/CloudScriptReply.h"
#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/TextFormat.h"
#include "online/OtherCardManager.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr const char* kPopupPrefab = "OtherProfilePopup";
constexpr Color kInk = Color::rgb(0xF6F1E4);
constexpr Color kDark = Color::rgb(0x14203A);
constexpr Color kCard = Color::rgb(0x1F2E52);
constexpr Color kSlot = Color::rgb(0x2C3E66);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr float kSlotSize = 220.0f;

// Copies the records into key order, the form the sorting helper is given; the order in which the
// reply listed them is lost.
template <class Record>
std::map<std::string, Record> sortedMap(const OrderedMap<std::string, Record>& records) {
    return {records.begin(), records.end()};
}

// When either member cannot be read the result is an empty map, not nullopt: init then finds no
// group to fill and the slots keep their empty look, while the rest of the profile still shows.
std::optional<SortedCards> profileCards(JsonBinder& binder) {
    const auto owned = readRecordMapMember<MyCardInfo>(binder, "otherCards");
    const auto all = readRecordMapMember<CardInfo>(binder, "allCards");
    if (!owned || !all) return SortedCards{};
    return Utility::getsortedCardsBySP(sortedMap(*all), sortedMap(*owned));
}

Text& label(Node& parent, const char* name, const RectLayout& rect, float size, Color color = kInk) {
    Text& text = addText(parent, name, rect, size, color);
    text.bold = true;
    text.wrap = false;
    return text;
}

}  // namespace

// The parameters are taken by value because the routine suspends below: its frame then owns them,
// whereas references could outlive the caller's objects.
Routine OtherPlayerManager::init(std::string displayName, std::int64_t socialPoint, std::string playerGender,
                                 std::optional<SortedCards> otherCards) {
    displayNameText->text = displayName;
    socialPointsText->text = std::to_string(socialPoint);
    levelText->text = std::to_string(Utility::socialPointsToLevel(socialPoint));
    // Only these two exact spellings show a mark. Another value, or the empty string
    // openOtherProfile starts from, hides the gender text.
    const bool male = playerGender == "male", female = playerGender == "female";
    genderImage->node().setActive(male || female);
    if (male || female) genderImage->text = genderSprites[female ? 1 : 0];
    if (otherCards) {
        fillGroup(*otherCards, "goods", *goodsCards);
        fillGroup(*otherCards, "donations", *donationsCards);
        fillGroup(*otherCards, "experiences", *experiencesCards);
    }
    // The box behind the points is shown only once the popup has laid itself out with its texts.
    socialPointsBackground->color = Color{255, 255, 255, 0};
    co_await Wait::nextFrame();
    node().setActive(false);
    socialPointsBackground->color = Color{255, 255, 255, 255};
    node().setActive(true);
}

// Slot i takes the card at position i of the group's list, so the order of the sorted list is the
// order on screen. A group missing from the map leaves its row untouched.
void OtherPlayerManager::fillGroup(const SortedCards& cards, const char* group, Node& slots) {
    const auto found = cards.find(group);
    if (found == cards.end()) return;
    // The smallest of the three counts keeps both indexes in range: 7 cards with 5 slots fill 5,
    // while 2 cards fill slots 0 and 1 and leave slots 2 to 4 empty.
    const std::size_t shown = std::min({kSlotsPerGroup, found->second.size(), slots.childCount()});
    for (std::size_t i = 0; i < shown; ++i) {
        const CardInfoGroup& card = found->second[i];
        // An entry without card data is skipped, not closed up: its slot stays empty and the
        // following cards keep their positions.
        if (card.cardInfo) slots.child(i)->get<OtherCardManager>()->init(*card.cardInfo, card.myCard);
    }
}

// Works from what the slot already holds, so nothing is asked of the backend. An empty slot has no
// cardInfo to read, which is why a tap on one ends at the check.
void OtherPlayerManager::showCardPopup(const OtherCardManager& cardManager) {
    if (!cardManager.filled()) return;
    const CardInfo& card = *cardManager.cardInfo;
    cardDetailPopup->setActive(true);
    cardDetailImage->sprite = cardManager.cardImage->sprite;
    // Owned count over the maximum, such as "3/10" for number 3 and maxNumber 10.
    cardDetailNumber->text = std::to_string(cardManager.myCardInfo.number) + "/" + std::to_string(card.maxNumber);
    cardDetailType->text = Utility::toUpperAscii(card.type);
    cardDetailTitle->text = Utility::toUpperAscii(card.itemName);
    // Hidden while the detail is open, so that closing goes back one step at a time;
    // closeCardPopup brings it back.
    closeButton->setActive(false);
}

void OtherPlayerManager::closeCardPopup() {
    cardDetailPopup->setActive(false);
    closeButton->setActive(true);
}

// The popup is destroyed, not hidden, so the next profile opened starts from a new instance with
// empty slots.
void OtherPlayerManager::closePopup() { node().destroy(); }

void openOtherProfile(GameManager& game, const RankedPlayer& row, const CloudScriptResult& result) {
    // Comes before the checks so that the early returns below leave no loading screen behind.
    game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(game, result);
        return;
    }
    // A reply without a status is only logged: no popup opens and the player sees no error.
    if (!hasStatus(*map)) {
        Log::warning("getOtherProfile: the profile of a player did not come: " + dumpJson(*map));
        return;
    }
    JsonBinder binder(*map, "getOtherProfile");
    std::string gender;
    binder.field("playerGender", gender);
    Node* popup = game.runtime().prefabs().instantiate(kPopupPrefab, game.node());
    // One null check then covers both failures: no popup was made, or it lacks the profile
    // component.
    auto* profile = popup ? popup->get<OtherPlayerManager>() : nullptr;
    if (profile == nullptr) {
        Log::error("the profile popup could not be made");
        return;
    }
    profile->startRoutine(profile->init(row.DisplayName, row.StatValue, gender, profileCards(binder)), "profile");
}

namespace {

// Builds one titled row of slots. The title also names the row's node, so "GOODS" gives
// "GOODSCards"; the lower-case group names used for the lookup are a separate set of strings in
// init.
Node& buildSlots(Node& card, OtherPlayerManager& profile, GameManager& game, const char* title, float top) {
    Text& heading = label(card, title, RectLayout::spanX(0.05f, 0.95f, 0, 70, top), 48, kGold);
    heading.text = title;
    heading.horizontal = TextAlign::Start;
    Node& slots = card.addChild(std::string(title) + "Cards");
    slots.rect = RectLayout::spanX(0.04f, 0.96f, 0, kSlotSize, top + 80);
    for (std::size_t i = 0; i < OtherPlayerManager::kSlotsPerGroup; ++i) {
        Node& slot = slots.addChild("Slot" + std::to_string(i));
        const float from = static_cast<float>(i) / OtherPlayerManager::kSlotsPerGroup;
        // Each slot gets a fifth of the width less 0.01 on both sides: slot 1 starts at 0.2 and
        // spans 0.21 to 0.39.
        slot.rect = RectLayout::spanX(from + 0.01f, from + 1.0f / OtherPlayerManager::kSlotsPerGroup - 0.01f, 0.5f,
                                      kSlotSize);
        auto& manager = slot.add<OtherCardManager>(game);
        // The captured references point at components of the same popup tree as the button, so
        // they belong to the same instance.
        slot.add<Button>([&profile, &manager] { profile.showCardPopup(manager); });
        Node& empty = slot.addChild("Empty");
        empty.rect = RectLayout::fill();
        // Neither this image nor the card picture takes the touch, which is meant for the button
        // on the slot itself.
        empty.add<Image>(kSlot).raycastTarget = false;
        label(empty, "Mark", RectLayout::fill(), 72, Color::rgb(0x4A5C84)).text = "?";
        Node& shown = slot.addChild("Card");
        shown.rect = RectLayout::fill();
        manager.cardImage = &shown.add<Image>(Color{255, 255, 255, 255});
        manager.cardImage->preserveAspect = true;
        manager.cardImage->raycastTarget = false;
        // A slot starts with the empty look on and the card off; OtherCardManager::init swaps the
        // two once it has a known card.
        shown.setActive(false);
        manager.emptyContainer = &empty;
        manager.defaultContainer = &shown;
    }
    return slots;
}

void buildCardDetail(Node& popup, OtherPlayerManager& profile) {
    Node& detail = popup.addChild("CardDetail");
    detail.rect = RectLayout::fill();
    detail.add<Image>(Color{0, 0, 0, 200});
    // The button sits on the full-size backdrop, so the detail needs no close mark of its own.
    detail.add<Button>([&profile] { profile.closeCardPopup(); });
    Node& picture = detail.addChild("Picture");
    picture.rect = RectLayout::at({0.5f, 0.5f}, {800, 800}, {0, -180});
    profile.cardDetailImage = &picture.add<Image>(Color{255, 255, 255, 255});
    profile.cardDetailImage->preserveAspect = true;
    profile.cardDetailImage->raycastTarget = false;
    profile.cardDetailTitle = &label(detail, "Title", RectLayout::at({0.5f, 0.5f}, {1200, 90}, {0, 300}), 64);
    profile.cardDetailType = &label(detail, "Type", RectLayout::at({0.5f, 0.5f}, {1200, 70}, {0, 390}), 48, kGold);
    profile.cardDetailNumber = &label(detail, "Number", RectLayout::at({0.5f, 0.5f}, {1200, 70}, {0, 470}), 52);
    detail.setActive(false);
    profile.cardDetailPopup = &detail;
}

}  // namespace

Node& buildOtherProfilePopup(Node& parent, GameManager& game) {
    Node& popup = parent.addChild(kPopupPrefab);
    popup.rect = RectLayout::fill();
    popup.sortingOrder = SortingOrders::popup;
    popup.add<Image>(Color{0, 0, 0, 170});
    auto& profile = popup.add<OtherPlayerManager>();
    Node& card = popup.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {1320, 1500});
    card.add<Image>(kCard);
    profile.displayNameText = &label(card, "Name", RectLayout::spanX(0.05f, 0.8f, 0, 100, 40), 68);
    profile.displayNameText->horizontal = TextAlign::Start;
    profile.genderImage = &label(card, "Gender", RectLayout::at({0, 0}, {120, 120}, {690, 175}, {0, 0}), 90, kGold);
    Node& level = card.addChild("Level");
    level.rect = RectLayout::at({0, 0}, {130, 130}, {66, 170}, {0, 0});
    level.add<Image>(Color::rgb(0xE2A93B));
    profile.levelText = &label(level, "Value", RectLayout::fill(), 60);
    Node& points = card.addChild("SocialPoints");
    points.rect = RectLayout::at({0, 0}, {420, 100}, {230, 185}, {0, 0});
    profile.socialPointsBackground = &points.add<Image>(Color{255, 255, 255, 0});
    profile.socialPointsText = &label(points, "Value", RectLayout::fill(), 56, kDark);
    // The rows start 360 apart. Each uses 300 of that, 80 down to the slots and 220 for them,
    // which leaves a gap of 60; the last row ends at 1060 + 300 = 1360 inside the card's height of
    // 1500.
    profile.goodsCards = &buildSlots(card, profile, game, "GOODS", 340);
    profile.donationsCards = &buildSlots(card, profile, game, "DONATIONS", 700);
    profile.experiencesCards = &buildSlots(card, profile, game, "EXPERIENCES", 1060);
    Node& close = card.addChild("Close");
    close.rect = RectLayout::at({1, 0}, {120, 120}, {-24, 24}, {1, 0});
    close.add<Image>(Color::rgb(0xE0483E));
    close.add<Button>([&profile] { profile.closePopup(); });
    label(close, "Glyph", RectLayout::fill(), 64).text = "\u2715";
    profile.closeButton = &close;
    buildCardDetail(popup, profile);
    return popup;
}

}  // namespace kav
