/*
 * Runs the login calendar inside a started game and reads the result back from the node tree:
 * which day cells exist, what their texts say and what a claim hands over. The fixture brings the
 * game to the home screen. A test then sets the wall clock, because the month decides the title,
 * the cell count and the reset text, and opens the panel with a generated reward list. The library
 * test goes in through a server result instead.
 */
#include "progression/LoyaltyRewardManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "platform/ui/Node.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

using namespace std::chrono;

constexpr const char* kPanel = "Game/LoyaltyRewardPanel";
constexpr const char* kCells = "Game/LoyaltyRewardPanel/Card/Scroll/Content";

// Every fourth entry is a card and the amount grows with the index, so a cell's text tells which
// entry filled it: index 3 is a card with amount 13.
std::vector<LoyaltyRewardBean> days(int count) {
    std::vector<LoyaltyRewardBean> list;
    for (int i = 0; i < count; ++i) list.push_back({i % 4 == 3 ? "card" : "gems", 10 + i, ""});
    return list;
}

struct LoyaltyRewardManagerTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
    }
    // Moves the clock to noon UTC of the date. The difference may be negative, so a case can go
    // back, as from April 10 to February 27.
    void on(year_month_day date) { wallClock->advance(sys_days{date} + hours(12) - wallClock->utcNow()); }
    LoyaltyRewardManager& calendar() { return *game().loyaltyRewardPanel->get<LoyaltyRewardManager>(); }
    // The panel is activated before init, and a few frames pass before anything is read. current
    // counts from 0, and next is in milliseconds, one hour by default.
    void open(int listLength, int current, std::int64_t next = 3600000) {
        game().loyaltyRewardPanel->setActive(true);
        calendar().init(days(listLength), {"gems", 5, {}}, current, next);
        driver.frames(3);
    }
    // Cells marked for destruction can still be among the children, so they are left out, as is
    // the node named plain Day; filled cells carry a number, such as Day1.
    int cells() {
        int count = 0;
        for (const auto& cell : driver.find(kCells)->children())
            if (cell->name != "Day" && !cell->destroyPending() && cell->activeSelf()) ++count;
        return count;
    }
    std::string text(const std::string& path) { return driver.find(std::string(kPanel) + "/" + path)->get<Text>()->text; }
};

TEST_F(LoyaltyRewardManagerTest, ShowsTheMonthsDaysAndScrollsToToday) {
    struct Case {
        year_month_day date;
        int current, cells;
        float scrolled;
    };
    // The count is the month's days, raised to current + 1 when today lies beyond them: April
    // gives 30 cells for current 5 but 31 for current 30.
    for (const Case& c : {Case{2027y / April / 10, 5, 30, 0}, Case{2027y / April / 10, 30, 31, 1},
                          // February is shorter than the days already counted: today still has its cell.
                          Case{2027y / February / 27, 29, 30, 0}, Case{2027y / May / 3, 2, 31, 0}}) {
        on(c.date);
        open(31, c.current);
        EXPECT_EQ(cells(), c.cells) << c.current;
        EXPECT_FLOAT_EQ(calendar().Scroll->normalizedPosition().y, c.scrolled) << c.current;
    }
}

TEST_F(LoyaltyRewardManagerTest, FillsTheCellsTitleAndCountdowns) {
    on(2027y / April / 30);
    // 61000 ms reads as 1min; the two seconds advanced below bring it under 60000.
    open(31, 2, 61000);
    EXPECT_EQ(text("Card/Title"), "April login reward");
    EXPECT_EQ(text("Card/ResetText"), "Reset in: 0 days");
    EXPECT_EQ(text("Card/SubTitle"), "Next Reward in : 1min");
    driver.advance(2.0);
    EXPECT_EQ(text("Card/SubTitle"), "Next Reward in : less than 1min");

    const std::string past = std::string(kCells) + "/Day1/";
    EXPECT_EQ(driver.find(past + "Title")->get<Text>()->text, "Day1");
    EXPECT_TRUE(driver.find(past + "Claimed")->activeSelf());
    EXPECT_FALSE(driver.find(past + "Number")->activeSelf());
    const std::string card = std::string(kCells) + "/Day4/";
    EXPECT_EQ(driver.find(card + "Number")->get<Text>()->text, "X13");
    EXPECT_TRUE(driver.find(card + "Number")->activeSelf());
    EXPECT_EQ(driver.find(card + "Icon/Mark")->get<Text>()->text, "\u2605") << "the card icon";
}

TEST_F(LoyaltyRewardManagerTest, TheClaimClosesTheCalendarAndStopsItsCountdown) {
    // Three minutes are left, so a countdown still running would show another text after the 120
    // seconds below.
    open(3, 1, 3 * 60000);
    ASSERT_EQ(driver.tap(std::string(kPanel) + "/Card/Claim"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible(kPanel));
    const std::string shown = text("Card/SubTitle");
    driver.advance(120.0);
    EXPECT_EQ(text("Card/SubTitle"), shown);
}

TEST_F(LoyaltyRewardManagerTest, ASecondOpeningReplacesTheCells) {
    on(2027y / April / 10);
    open(31, 5);
    // Shorter than the first list, so leftover cells would push the count above 12.
    open(12, 5);
    driver.frames(1);
    EXPECT_EQ(cells(), 12);
}

TEST(LoyaltyClaimTest, HandsOverTheOneRewardOfItsType) {
    const Json card = {{"cardInfo", {{"name", "c1"}}}, {"socialPointsReward", "30"}};
    const LoyaltyClaim cardClaim = LoyaltyRewardManager::claimOf({"card", 1, card});
    EXPECT_EQ(cardClaim.card, card);
    EXPECT_EQ(cardClaim.cash + cardClaim.gems + cardClaim.tickets, 0);
    const LoyaltyClaim cash = LoyaltyRewardManager::claimOf({"cash", 300, card});
    // The reward still carries the card data here; the type alone decides what is handed over.
    EXPECT_EQ(cash.cash, 300);
    EXPECT_TRUE(cash.card.is_null()) << "a currency passes no card";
    EXPECT_EQ(LoyaltyRewardManager::claimOf({"tickets", 2, {}}).tickets, 2);
    EXPECT_EQ(LoyaltyRewardManager::claimOf({"gems", 7, {}}).gems, 7);
}

TEST_F(LoyaltyRewardManagerTest, TheLibraryOpensTheCalendarOfAResultWithTodaysRewardAndLeavesTheDeepLinks) {
    on(2027y / April / 10);
    const Json loyalty = {
        {"loyaltyReward", {{"type", "cash"}, {"amount", 250}}},
        {"loyaltyRewardList", Json::array({{{"type", "cash"}, {"amount", 100}}, {{"type", "cash"}, {"amount", 250}}})},
        {"loyaltyRewardDay", 1},
        {"nextLoyaltyReward", 7200000},
    };
    // Day 1 counts from 0 and so points at the second entry, the 250 cash expected in reward
    // below.
    ASSERT_TRUE(game().getPlayerDataFromServer(playerResult(loyalty), "7F3A91C2D4E5B6A8"));
    game().addOrUpdateFlag(OPEN_CURRENT, 1);
    game().showPrefab(PrefabType::LIBRARY);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible(kPanel) && cells() == 2; }));
    EXPECT_EQ(text("Card/Title"), "April login reward");
    EXPECT_EQ(text("Card/SubTitle"), "Next Reward in : 2h 0min");
    EXPECT_EQ(calendar().reward.amount, 250);
    EXPECT_TRUE(game().isFlagOn(OPEN_CURRENT)) << "no deep link while the calendar is on";
}

}  // namespace
}  // namespace kav::test
