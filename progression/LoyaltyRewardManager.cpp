/*
 * Shows the login calendar and passes today's reward on when it is claimed. init starts two
 * routines: one rebuilds the day cells and the month texts, the other rewrites the time to the
 * next reward once a second. It also keeps today's reward, which getReward later turns into a
 * claim for the game manager. The game manager must be set before init, because the calendar reads
 * the date from its clock.
 */
#include "progression/LoyaltyRewardManager.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "core/utility/TimeFormat.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "progression/LoyaltyRewardElement.h"

namespace kav {
namespace {

constexpr int kColumns = 5;
constexpr float kCellWidth = 190, kCellHeight = 250, kGap = 20;
// Zero-based, so this is the 31st day.
constexpr int kLastDayIndex = 30;
constexpr Color kInk = Color::rgb(0xF4F1EA);
// English whatever the process's locale says.
constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

struct Today {
    unsigned month = 1;  // 1..12
    int day = 1;
    int daysInMonth = 31;
};

// Uses the local date, so the day turns at local midnight. The month's length comes from the
// calendar itself, which gives 29 for February in a leap year.
Today today(const WallClock& clock) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(clock.localNow())};
    const std::chrono::year_month_day_last last{date.year(), std::chrono::month_day_last{date.month()}};
    return {static_cast<unsigned>(date.month()), static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(static_cast<unsigned>(last.day()))};
}

Vec2 cellPosition(int index) {
    // Fills rows from the left: index 7 is column 2 of row 1, at x = 20 + 2 * 210 = 440 and y = 20
    // + 270 = 290.
    return {kGap + (index % kColumns) * (kCellWidth + kGap), kGap + (index / kColumns) * (kCellHeight + kGap)};
}

}  // namespace

void LoyaltyRewardManager::awake() {
    Node& card = *node().child("Card");
    Title = card.child("Title")->get<Text>();
    SubTitle = card.child("SubTitle")->get<Text>();
    ResetText = card.child("ResetText")->get<Text>();
    Scroll = card.child("Scroll")->get<ScrollView>();
    ElementContainer = &Scroll->content();
    dayTemplate = ElementContainer->child("Day");
}

// An unknown type counts as a card here, while claimOf leaves the claim for it empty.
int LoyaltyRewardManager::getType(std::string_view type) {
    if (type == "cash") return 0;
    if (type == "gems") return 1;
    if (type == "tickets") return 2;
    return 3;
}

// With 31 entries in a 30-day month and today at index 4, 30 cells show. In a 28-day month with
// today at index 29, max(28, 30) keeps 30, so today is still on the calendar.
int LoyaltyRewardManager::cellCount(int listLength, int daysInMonth, int current) {
    if (listLength <= daysInMonth || current == kLastDayIndex) return listLength;
    // Today always has its cell, even when the month is shorter than the days already counted.
    return std::min(listLength, std::max(daysInMonth, current + 1));
}

LoyaltyClaim LoyaltyRewardManager::claimOf(const LoyaltyRewardData& reward) {
    LoyaltyClaim claim;
    if (reward.type == "cash") claim.cash = reward.amount;
    if (reward.type == "gems") claim.gems = reward.amount;
    if (reward.type == "tickets") claim.tickets = reward.amount;
    if (reward.type == "card") claim.card = reward.card;
    return claim;
}

void LoyaltyRewardManager::init(const std::vector<LoyaltyRewardBean>& list, const LoyaltyRewardData& todayReward,
                                std::int32_t current, std::int64_t time) {
    countdown_ = node().scene().scheduler().start(countDown(time), "loyalty countdown");
    reward = todayReward;
    setUp_ = node().scene().scheduler().start(setUp(list, current), "loyalty calendar");
}

// The list is taken by value because a coroutine can outlive the call that started it; a reference
// could dangle once it suspends.
Routine LoyaltyRewardManager::setUp(std::vector<LoyaltyRewardBean> list, std::int32_t current) {
    const Today date = today(game_->runtime().wallClock());
    Title->text = std::string(kMonths[date.month - 1]) + " login reward";
    // Counts the days after today, so the last day of the month shows 0.
    ResetText->text = "Reset in: " + std::to_string(date.daysInMonth - date.day) + " days";
    clearCells();
    const int n = cellCount(static_cast<int>(list.size()), date.daysInMonth, current);
    for (int i = 0; i < n; ++i) addCell(list[static_cast<std::size_t>(i)], i, current);
    // Rounds up so that a part-filled row counts: 30 cells need 6 rows and a height of 1640, 31
    // cells need 7 rows and 1910.
    const int rows = (n + kColumns - 1) / kColumns;
    ElementContainer->rect.sizeDelta.y = kGap + rows * (kCellHeight + kGap);
    co_await Wait::nextFrame();
    // The 31st day sits alone in the seventh row, 1640 down and outside the 1050-high view, so the
    // list moves to its other end for it.
    Scroll->setNormalizedPosition({0, current >= kLastDayIndex ? 1.0f : 0.0f});
}

// Removes the cells of an earlier setUp, which would otherwise stay under the new ones. The
// template is kept, and cells already waiting for destruction are passed over.
void LoyaltyRewardManager::clearCells() {
    for (const auto& cell : ElementContainer->children())
        if (cell.get() != dayTemplate && !cell->destroyPending()) cell->destroy();
}

void LoyaltyRewardManager::addCell(const LoyaltyRewardBean& day, int index, std::int32_t current) {
    Node& cell = buildLoyaltyDayCell(*ElementContainer);
    cell.name = "Day" + std::to_string(index + 1);
    cell.setSiblingIndex(ElementContainer->childCount() - 1);
    cell.rect.position = cellPosition(index);
    cell.setActive(true);
    // With today at index 4, indexes 0 to 3 give 1, index 4 gives 0 and the rest give -1. The
    // label counts from 1, hence index + 1.
    const int display = current > index ? 1 : current == index ? 0 : -1;
    cell.get<LoyaltyRewardElement>()->init(getType(day.type), day.amount, display, index + 1);
}

// Counts its own one-second waits and does not read a clock. From 2500 it shows 2500, 1500 and
// 500, then ends with the last text still standing; a start of 0 or less leaves SubTitle
// untouched.
Routine LoyaltyRewardManager::countDown(std::int64_t remaining) {
    while (remaining > 0) {
        SubTitle->text = "Next Reward in : " + Utility::getTimeForLongEvents(remaining);
        co_await Wait::seconds(1.0);
        remaining -= 1000;
    }
}

// The countdown is dropped and the panel hidden before the game manager takes over with the
// reward.
void LoyaltyRewardManager::getReward() {
    const LoyaltyClaim claim = claimOf(reward);
    countdown_ = {};
    node().setActive(false);
    game_->showLoyaltyRewards(claim.cash, claim.gems, claim.tickets, claim.card);
}

Node& buildLoyaltyRewardPanel(Node& parent) {
    Node& panel = parent.addChild("LoyaltyRewardPanel");
    panel.rect = RectLayout::fill();
    panel.sortingOrder = SortingOrders::rewardPanel;
    Node& backdrop = panel.addChild("Backdrop");
    backdrop.rect = RectLayout::fill();
    backdrop.add<Image>(Color::rgb(0x000000, 160));
    Node& card = panel.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {1200, 1640});
    card.add<Image>(Color::rgb(0x1F2E52));
    Text& title = addText(card, "Title", RectLayout::spanX(0, 1, 0, 110, 40), 72, kInk);
    title.bold = true;
    addText(card, "SubTitle", RectLayout::spanX(0, 1, 0, 70, 160), 46, Color::rgb(0xF2C14E));
    Node& scroll = card.addChild("Scroll");
    scroll.rect = RectLayout::at({0.5f, 0}, {kColumns * (kCellWidth + kGap) + kGap, 1050}, {0, 250}, {0.5f, 0});
    scroll.clipsChildren = true;
    scroll.add<Image>(Color::rgb(0x14203A));
    Node& content = scroll.addChild("Content");
    // The height starts at 0; setUp sets it once the number of cells is known.
    content.rect = RectLayout::spanX(0, 1, 0, 0);
    buildLoyaltyDayCell(content);
    scroll.add<ScrollView>(content);
    addText(card, "ResetText", RectLayout::spanX(0, 1, 1, 70, -220), 44, kInk);
    Node& claim = card.addChild("Claim");
    claim.rect = RectLayout::at({0.5f, 1}, {620, 150}, {0, -50}, {0.5f, 1});
    claim.add<Image>(Color::rgb(0x3FB36B));
    addText(claim, "Label", RectLayout::fill(), 60, kInk).text = "Claim";
    claim.child("Label")->get<Text>()->bold = true;
    // Added after the card's children, since awake looks them up by name, down to the template
    // cell inside the scroll content.
    auto& manager = panel.add<LoyaltyRewardManager>();
    claim.add<Button>([&manager] { manager.getReward(); });
    panel.setActive(false);
    return panel;
}

}  // namespace kav
